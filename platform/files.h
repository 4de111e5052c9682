#pragma once
// Files as the programs see them, for code that uses all of it. Each part has
// a header of its own:
//
//   file_names.h    names found without regard to letter case (ResolveName,
//                   FileExists, RemoveFile, RenameFile, LowerCasedPath) and
//                   file times as DOS time words (DosTime, LastWriteTime)
//   streams.h       buffered streams in text or binary mode (Stream,
//                   OpenStream) and the write limit for tests
//                   (ScopedWriteLimit)
//   replace_file.h  a file replaced whole, with or without a backup
//                   (ReplaceFile, ReplaceError, RemoveStaleTemporaries)

#include "platform/file_names.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
