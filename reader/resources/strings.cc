/*
 * Keeps the reader's message texts under fixed numbers and fills in their placeholders.
 * ReaderStrings builds the table once, from the list of messages and the surah names, and returns
 * the same constant table on every call. Many texts are patterns with %d and %s; FillMessage turns
 * such a pattern and a row of arguments into the finished message. The two meet only through the
 * pattern, so a change to a text's placeholders must be matched wherever that number is filled.
 */
#include "reader/resources/strings.h"

#include "store/tables.h"

namespace reader {

// Each number stands once in the list, and the numbers do not run in order, so look for a number
// throughout before giving it to a new text. Messages start at 1201; the numbers from 1001 up
// belong to the surah names.
const platform::StringTable& ReaderStrings() {
  // The lambda runs at the first call only. It is there because the names are added in a loop,
  // which needs a table that can still be changed, while the finished one is const.
  static const platform::StringTable table = [] {
    // Placeholders take their arguments by position, so rewording must keep their order: 1240
    // wants the surah's number, its name, the lines found and the lines expected. Texts 1286 to
    // 1289 are clauses without capital or full stop, made to fit the %s of 1284, 1285, 1330 and
    // 1336, which add the stop: 1284 with 1286 reads "tidak bisa disimpan:", "disk penuh.", "Teks
    // lama tetap utuh." The blank after \xB7 in 1320 must stay, since a hex escape swallows any
    // hex digits that follow it.
    platform::StringTable t = {
        {1201, "KALIMORA versi 1.0"},
        {1202, "File: QURAN.DAT\ntidak ketemu!\nWassalamualaikum"},
        {1203, "File: WOSRT.LST\ntidak ketemu!\nWassalamualaikum"},
        {1206,
         "1.Anda tutup dulu program Editor extern\n2.Dan jangan lupa meng\"aktualisasi\"\n"
         "    file, jika anda telah merubahnya."},
        {1207, "Fungsi \"Cari Kata\" belum dipakai\natau kata yang dicari nihil."},
        {1209, "Edit Tilawah tidak boleh"},
        {1212,
         "File KALIMO.HLP tidak ketemu\n"
         "di folder kerja KALIMORA:\n%s\n\n"
         "Jalankan lagi perintah mulai KALIMORA;\n"
         "perintah itu menyiapkan folder ini."},
        {1213,
         "File QURAN.DAT tidak ketemu\n"
         "di folder kerja KALIMORA:\n%s\n\n"
         "Jalankan lagi perintah mulai KALIMORA;\n"
         "perintah itu menyiapkan folder ini."},
        {1214,
         "File Tema belum ada. File baru akan disimpan\ndalam file %s\n(atau tulis nama baru di "
         "menu set parameter)"},
        {1215, "Tidak mungkin ayat\ntilawah mundur."},
        {1216, "[ mencari kata: \"%s\" ]"},
        {1217, "\n\n[ jumlah temuan kata: %d ]"},
        {1218, "\r\r\n\r\r\n[ jumlah temuan kata: %d ]"},
        {1219, "Kalender Hijriyah dan\nMasehi belum diinstall,\nupdate by Wiradenta"},
        {1220, "File Editor tidak ketemu!\nPeriksa path Menu:\nInfo|SetParameter"},
        {1221, "File program tidak ketemu!\nPeriksa path Menu:\nInfo|SetParameter"},
        {1240,
         "File QURAN.DAT tidak sesuai susunannya:\nsurat %d (%s) berisi %d baris ayat,\n"
         "seharusnya %d. Ayat sesudahnya bisa\ntampil dengan nomor yang salah."},
        {1241,
         "File QURAN.DAT tidak sesuai susunannya:\nayat %d:%d panjangnya %d byte, lebih dari\n"
         "%d byte, dan tidak tampil utuh."},
        {1242, "File QURAN.DAT tidak sesuai susunannya:\nfile berisi %d surat, seharusnya %d."},
        {1244,
         "File QURAN.DAT tidak boleh ditulis\n"
         "di folder kerja KALIMORA:\n%s\n\n"
         "KALIMORA menyimpan ayat yang diedit di file itu.\n"
         "Berikan hak tulis atas file dan foldernya,\n"
         "lalu mulai lagi."},
        {1243,
         "File QURAN.DAT tidak sesuai susunannya:\nfile tidak dimulai dengan baris \"#\"\n"
         "surat pertama."},
        {1246, "Ayat %d:%d tidak ada di file QURAN.DAT:\nfile itu terpotong atau rusak."},
        {1247,
         "Untuk memulihkannya, tutup KALIMORA lalu\n"
         "jalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang: terjemahan diimpor lagi,\n"
         "file ini disimpan di sampingnya dengan\n"
         "nama bertanggal."},
        {1250, "File Tema %s\ntidak bisa ditulis. Isinya tetap\nseperti semula."},
        {1251, "File cadangan %s\ntidak bisa ditulis. File Tema\ntidak diubah."},
        {1252,
         "Nama TEMA tidak boleh memuat \"]\"\natau pindah baris, dan tidak boleh\n"
         "diawali \"=\"."},
        {1253, "Ayat \"%s\" tidak bisa disimpan\ndalam file %s"},
        {1254, "Tulis atau pilih dulu\nnama TEMA."},
        {1255, "\"%s\"\nsudah tertulis"},
        {1256, "\"%s\" sudah tertulis"},
        {1260, "Nomor ayat tilawah\nharus dari 1 s/d %d."},
        {1275,
         "File QURAN.DAT terlalu besar (lebih dari\n16 MB) untuk teks terjemahan dan tidak\n"
         "dibaca.\n\n"
         "Untuk memulihkannya, tutup KALIMORA lalu\n"
         "jalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang: terjemahan diimpor lagi,\n"
         "file ini disimpan di sampingnya dengan\n"
         "nama bertanggal."},
        {1276,
         "File ARAB.DAT terlalu besar (lebih dari\n16 MB) untuk teks Arab dan tidak dibaca;\n"
         "teks Arab tidak ditampilkan.\n\n"
         "Untuk memulihkannya, tutup KALIMORA lalu\njalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang."},
        {1277,
         "File kalimo.ini terlalu besar (lebih dari\n4 MB) untuk file pengaturan. KALIMORA\n"
         "memakai pengaturan awal dan tidak\nmengubah file itu, di folder:\n%s"},
        {1278,
         "File Tema %s\nterlalu besar (lebih dari 4 MB) dan\ntidak dibaca. Isinya tetap seperti "
         "semula."},
        {1279,
         "File petunjuk %s tidak bisa dibaca:\nbukan file biasa, atau lebih besar\ndari 4 MB."},
        {1295,
         "File LATIN.DAT terlalu besar (lebih dari\n16 MB) untuk teks Latin dan tidak dibaca;\n"
         "teks Latin tidak ditampilkan.\n\n"
         "Untuk memulihkannya, tutup KALIMORA lalu\njalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang."},
        {1296, "Hal. %d"},
        {1280,
         "Teks ayat terlalu panjang: %d byte.\nSatu ayat paling banyak %d byte\n(dengan akhir "
         "barisnya). Perubahan\nbelum disimpan."},
        {1281,
         "Huruf ini tidak ada dalam kode huruf\nfile QURAN.DAT: %s\nGanti huruf itu, lalu simpan "
         "lagi."},
        {1282,
         "Tanda # tidak boleh ada di teks ayat:\ndi file QURAN.DAT tanda itu memulai\nsurat baru. "
         "Perubahan belum disimpan."},
        {1283, "Ayat %d:%d tidak ada di file QURAN.DAT.\nPerubahan belum disimpan."},
        {1284, "File QURAN.DAT tidak bisa disimpan:\n%s.\nTeks lama tetap utuh."},
        {1285,
         "File QURAN.DAT tidak disimpan, karena\nbackup quran.bak tidak bisa dibuat:\n%s.\n"
         "Teks lama tetap utuh."},
        {1286, "disk penuh"},
        {1287, "directory kerja tidak boleh ditulis"},
        {1288, "file QURAN.DAT tidak terbaca sampai akhir"},
        {1289, "kesalahan baca/tulis nomor %d"},
        {1290, "Nama path terlalu panjang (%d huruf,\npaling banyak %d). Pilih file lain."},
        {1291, "Nama path berisi huruf yang tidak bisa\ndisimpan di kalimo.ini. Pilih file lain."},
        {1292, "Petunjuk program KALIMORA"},
        {1293, "File petunjuk %s tidak ketemu\ndi directory kerja KALIMORA."},
        {1294, "Petunjuk nomor %d tidak ada\ndi file KALIMO.HLP."},
        {1270,
         "File FUNDNUM.LST dan TABEL.LST\ntidak bisa dibuat di directory kerja.\n"
         "Hasil pencarian yang lalu tetap ada."},
        {1271,
         "File FUNDNUM.LST dan TABEL.LST\ntidak bisa ditulis (disk penuh?).\n"
         "Pencarian tidak selesai; hasil\npencarian yang lalu tetap ada."},
        {1272,
         "File FUNDNUM.LST tidak ketemu:\ntemuan pencarian yang terakhir\nsudah hilang. "
         "Silakan cari kata lagi."},
        {1273,
         "File TABEL.LST dan FUNDNUM.LST berasal\ndari dua pencarian yang berbeda: "
         "pencarian\nterakhir terputus. Silakan cari kata lagi."},
        {1274,
         "Pengaturan KALIMORA tidak bisa disimpan\ndi file kalimo.ini (disk penuh?) "
         "di folder:\n%s"},
        {1359,
         "File QURAN.DAT dibuka di editor %s.\n\nSetelah editor itu ditutup, KALIMORA\n"
         "membaca file itu lagi sendiri."},
        {1355, "Tema baru: nama yang ditulis di atas"},
        {1356, "Hapus tema ini dengan semua ayatnya"},
        {1357, "Tambah ayat yang ditulis (surat:ayat) ke tema ini"},
        {1358, "Hapus ayat ini dari tema"},
        {1370, "Pencarian sudah sampai akhir.\nJumlah temuan kata: %d"},
        {1262, "File: ARAB.DAT\ntidak bisa dibaca.\nTeks Arab tidak ditampilkan."},
        {1263, "File: ARAB.LST\ntidak bisa ditulis.\nTeks Arab tidak ditampilkan."},
        {1264,
         "File ARAB.DAT tidak sesuai susunannya,\nteks Arab tidak ditampilkan.\n\n"
         "Untuk memulihkannya, tutup KALIMORA lalu\njalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang."},
        {1265,
         "Teks Arab belum ada: file ARAB.DAT\ntidak ketemu di folder kerja KALIMORA.\n\n"
         "Jalankan lagi perintah mulai KALIMORA;\nperintah itu menyiapkan file itu."},
        {1360, "Temuan pertama"},
        {1361, "Temuan sebelumnya"},
        {1362, "Temuan berikutnya"},
        {1363, "Ayat sebelumnya"},
        {1364, "Ayat berikutnya"},
        {1365, "Sama dengan menu %s, %s"},
        {1366, "Sama dengan menu %s, %s (%s)"},
        {1367, "Teks ayat"},
        {1320, "Juz %d \xB7 Hizb %s \xB7 Hal. %d"},
        {1321, "Sajdah"},
        {1322, "Nomor halaman harus\ndari 1 s/d %d."},
        {1323, "Nomor rubu' hizb harus\ndari 1 s/d %d."},
        {1324, "ayat %d:%d"},
        {1325, "Hizb %s, ayat %d:%d"},
        {1326, "%s (%s)\n%s, %d ayat\nurutan turun ke-%d"},
        {1327, "Makkiyah"},
        {1328, "Madaniyah"},
        {1329, "%s\t%d ayat\t%s"},
        {1330,
         "File QURAN.DAT tidak disimpan, karena\ncatatan koreksi tidak bisa ditulis\n"
         "ke file KOREKSI.LOG:\n%s.\nTeks lama tetap utuh."},
        {1331, "File KOREKSI.LOG tidak bisa dibaca.\nRiwayat koreksi tidak bisa ditampilkan."},
        {1332, "(ayat ini kini berisi teks lain)"},
        {1333,
         "Ayat %s di file QURAN.DAT tidak lagi\nberisi teks baru dari koreksi ini:\n"
         "koreksi itu tidak tersimpan, ayatnya\nsudah diubah lagi, atau teksnya diimpor lagi.\n"
         "Teks lama tidak dikembalikan."},
        {1334, "Teks lama ayat %s dikembalikan\nsebagai perubahan baru?"},
        {1335, "Ditulis ke file:\n%s"},
        {1336, "File %s\ntidak bisa ditulis:\n%s."},
        {1337, "(rujukan ini tidak menunjuk ayat)"},
        {1338, "Riwayat koreksi"},
        {1339, "Daftar isi"},
        {1310, "File: LATIN.DAT\ntidak bisa dibaca.\nTeks Latin tidak ditampilkan."},
        {1311, "File: LATIN.LST\ntidak bisa ditulis.\nTeks Latin tidak ditampilkan."},
        {1312,
         "File LATIN.DAT tidak sesuai susunannya,\nteks Latin tidak ditampilkan.\n\n"
         "Untuk memulihkannya, tutup KALIMORA lalu\njalankan perintah mulai KALIMORA dengan\n"
         "--impor-ulang."},
        {1313,
         "Teks Latin belum ada: file LATIN.DAT\ntidak ketemu di folder kerja KALIMORA.\n\n"
         "Teks Latin dibuat dari teks Arab oleh\nkalimora-import; jalankan lagi perintah\n"
         "mulai KALIMORA, perintah itu menyiapkan\nfile itu."},
    };
    // Surah numbers count from 1, so surah 2 gets 1002 and, with 114 surahs, the last gets 1114.
    // That stays below 1201, where the messages begin.
    for (int s = 1; s <= store::kSurahCount; ++s) t.Add(1000 + s, store::SurahNameText(s));
    return t;
  }();
  return table;
}

// Goes through the pattern once, from left to right, and copies it with each %d or %s replaced by
// the next argument. The letter makes no difference, because an argument brings its own text:
// "Ayat %d:%d" with 2 and 255 gives "Ayat 2:255". Widths and other printf forms are not
// understood. Surplus arguments are ignored, and placeholders without an argument stay as written,
// so a wrong count shows in the message instead of reading past the span.
std::string FillMessage(std::string_view pattern, std::span<const MessageArgument> arguments) {
  std::string text;
  // Index of the next unused argument. It moves on only when a placeholder is filled, not for %%.
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The character after a % decides what happens; anything else, including a % at the very end,
    // gives '\0' and is copied as it is. The length test comes first so that pattern[i + 1] is not
    // read past the end.
    const char place = i + 1 < pattern.size() && pattern[i] == '%' ? pattern[i + 1] : '\0';
    // A doubled % stands for one. Because both characters are used up here, "%%d" comes out as
    // "%d" and takes no argument.
    if (place == '%') {
      text += '%';
      ++i;
    } else if ((place == 'd' || place == 's') && next < arguments.size()) {
      // The inserted text goes straight to the result and is not scanned again, so a file name
      // containing %d stays intact. For the same reason 1289, which has a %d of its own, must be
      // filled before it is passed on as an argument.
      text += arguments[next++].text();
      // Steps over the letter; the loop's own increment steps over the %.
      ++i;
    } else {
      // Also takes a % that starts no known placeholder: for "%5d" the three characters are copied
      // one after another and no argument is used.
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace reader
