#pragma once
// The reader's bitmap buttons: the same id and role in every dialog, each
// picture carrying one word (the pictures are the bitmaps id + 1000 at rest,
// id + 3000 pressed, id + 5000 focused); the control text holds only the
// mnemonic ("&B", "&O", "&I", ...).

namespace reader {

inline constexpr int kButtonBatal = 1300;    // cancel
inline constexpr int kButtonOk = 1301;       // confirm, mostly the default button
inline constexpr int kButtonInfo = 1302;     // help
inline constexpr int kButtonLihat = 1303;    // show
inline constexpr int kButtonTabel = 1304;    // list
inline constexpr int kButtonSimpan = 1305;   // save
inline constexpr int kButtonAbjad = 1306;    // alphabetic
inline constexpr int kButtonNomor = 1307;    // numeric
inline constexpr int kButtonCari = 1308;     // browse
inline constexpr int kButtonSelesai = 1309;  // finish
inline constexpr int kButtonTurun = 1310;    // in the order of revelation

}  // namespace reader
