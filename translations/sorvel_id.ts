<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumen tidak valid untuk pengodean tanggal</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>awal bulan</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>akhir bulan</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>awal minggu</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>akhir minggu</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hari ini</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>tidak tersedia</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>ditandai</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Minggu ke-%1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>akhir kalender</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>awal kalender</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Tanggal paling akhir yang dapat dipilih</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Tanggal paling awal yang dapat dipilih</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>Lompat ke tanggal</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Bukan tanggal; ketik seperti 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Di luar kalender: tahun 1 sampai 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Di luar hari yang dapat dipilih</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 tidak tersedia: pilih hari lain</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Hari ini berada di luar hari yang dapat dipilih</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Mundur 1 bulan</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Bulan</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Mundur 1 hari</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Maju 1 hari</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Maju 1 bulan</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Bulan ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Mundur 1 tahun</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Tahun</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ke hari ini</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari Ini</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Maju 1 tahun</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Tahun ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Terima tanggal ini</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Batalkan pemilihan tanggal</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>judul jendela (bawaan “Pilih tanggal”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>teks di atas kalender; \n dan \t dijabarkan, dan &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; digambar</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>hari saat kalender dibuka (bawaan hari ini)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>bulan, 1 sampai 12 (bawaan bulan ini)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>tahun, 1 sampai 9999 (bawaan tahun ini)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>cara tanggal dicetak, menurut aturan strftime (bawaan
%x, tanggal lokal; %F untuk 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>bahasa kalender dan cara menulis tanggal (de_DE, ar_EG,
...; bawaan lokal dari LC_ALL, LC_TIME, atau LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>kolom pertama minggu: monday sampai sunday, atau 1
sampai 7 (bawaan sesuai lokal)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>judul berurutan hari, bulan, tahun (hanya tanpa lokal)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>mengetik di kalender tidak membuka isian tanggal</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>hari paling awal yang dapat dipilih, misalnya 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>hari paling akhir yang dapat dipilih, misalnya
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>hari dalam seminggu yang tidak dapat dipilih, misalnya
6,7 (angka %u: 1 Senin sampai 7 Minggu) atau
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>menandai hari, catatannya menjadi tip alat hari itu;
dapat diulang</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>kolom nomor minggu ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>hari ini diberi garis tepi, hari apa pun yang dipilih</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>lebar jendela, setidaknya selebar dialog</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>tinggi jendela, setidaknya setinggi dialog</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>setelah N detik, cetak tanggal yang ditampilkan dan
keluar dengan 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>teks tombol terima, di samping tanda centang</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>teks tombol batal, di samping tanda silang</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>satu tombol lagi: mencetak teksnya, status keluar 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>jendela (ID X) tempat dialog dilekatkan</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>tampilan X yang dipakai</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>nama program untuk pengelola jendela</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>diterima untuk skrip yang ditulis untuk zenity, dan
diabaikan</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>cetak bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>cetak versi lalu keluar</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>tanggal dipilih dan dicetak</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>dibatalkan, atau tombol tambahan ditekan (teksnya
dicetak)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>penggunaan salah, tidak ada tampilan, atau tanggal tidak
dapat ditulis</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>sambungan ke tampilan terputus saat dialog terbuka</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>waktu habis; tanggal yang ditampilkan dicetak</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Penggunaan: sorvel-pick [OPSI...]
Menampilkan kalender dan mencetak tanggal yang dipilih.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Setiap opsi juga menerima nilainya sebagai argumen berikutnya (--day 23); kata
yang bukan opsi diabaikan. Tanggal yang tidak ada membuka kalender pada hari
ini.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Status keluar:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Pilih tanggal</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>kalender yang ditampilkan: gregorian, persian, islamic-civil, atau thai
(bawaan: kalender yang tahunnya dicetak oleh format tanggal)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>tampilan dialog: desktop (bawaan), dengan fon dan gaya
desktop, atau designed, seperti rancangan aslinya</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Batal</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Tutup</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ya</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Tidak</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Terapkan</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Keluar</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Simpan</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Cetak</translation>
    </message>
</context>
</TS>
