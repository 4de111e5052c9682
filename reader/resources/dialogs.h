#pragma once
// The reader's dialog templates. Each names the controls its dialog works
// with by the ids of that dialog's header (reader/<name>_dialog.h), the
// bitmap buttons by those of buttons.h; labels and frames nobody addresses
// keep bare numbers or -1.

#include "platform/dialog_template.h"

namespace reader {

// The font chooser's layout, with the standard chooser's control ids.
extern const platform::DialogTemplate kDlgFont;
// Going to a verse by its numbers (modeless), the surah name table, and the
// range of a recitation.
extern const platform::DialogTemplate kDlgCariAyat;
// Going to a page of the printed mushaf or a hizb quarter (modeless).
extern const platform::DialogTemplate kDlgHalaman;
extern const platform::DialogTemplate kDlgLnSurat;
extern const platform::DialogTemplate kDlgTilawah;
extern const platform::DialogTemplate kDlgTilawahLatin;

// The theme dialog (modeless) and its confirmation before a theme is deleted.
extern const platform::DialogTemplate kDlgTema;
extern const platform::DialogTemplate kDlgDelTema;
// Saving an edited verse (SIMPANINFO) and re-indexing (AKTUALINFO).
extern const platform::DialogTemplate kDlgSimpan;
extern const platform::DialogTemplate kDlgAktual;
// The program information (PROGRAMINFO) and the set-parameter dialog (SETUP).
extern const platform::DialogTemplate kDlgInfo;
extern const platform::DialogTemplate kDlgSetup;
// The history of corrections.
extern const platform::DialogTemplate kDlgKoreksi;

// The word search: the search dialog (pattern, range, options) and the
// question after each hit shown.
extern const platform::DialogTemplate kDlgCariKata;
extern const platform::DialogTemplate kDlgCariTerus;

}  // namespace reader
