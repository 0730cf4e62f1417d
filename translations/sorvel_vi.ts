<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Đối số không hợp lệ khi mã hóa ngày</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>đầu tháng</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>cuối tháng</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>đầu tuần</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>cuối tuần</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hôm nay</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>không khả dụng</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>đã đánh dấu</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Tuần %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>cuối lịch</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>đầu lịch</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Ngày muộn nhất có thể chọn</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Ngày sớm nhất có thể chọn</translation>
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
        <translation>Đi tới ngày</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Không phải ngày; hãy nhập dạng 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Ngoài lịch: năm 1 đến 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Ngoài những ngày có thể chọn</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 không khả dụng: hãy chọn ngày khác</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Hôm nay nằm ngoài những ngày có thể chọn</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Lùi 1 tháng</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Tháng</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Lùi 1 ngày</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Tiến 1 ngày</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Tiến 1 tháng</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Tháng ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Lùi 1 năm</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Năm</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Đi tới hôm nay</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Tiến 1 năm</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Năm ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Chấp nhận ngày này</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Hủy chọn ngày</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Năm trước</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Năm sau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>tiêu đề cửa sổ (mặc định “Chọn ngày”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>lời nhắc phía trên lịch; \n và \t được khai triển, còn
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; được hiển thị</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>ngày mà lịch mở ra (mặc định hôm nay)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>tháng, 1 đến 12 (mặc định tháng này)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>năm, 1 đến 9999 (mặc định năm nay)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>cách in ngày, theo quy tắc của strftime (mặc định %x,
ngày theo ngôn ngữ; %F cho 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>ngôn ngữ của lịch và cách viết ngày (de_DE, ar_EG, ...;
mặc định ngôn ngữ trong LC_ALL, LC_TIME hoặc LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>cột đầu tiên của tuần: monday đến sunday, hoặc 1 đến 7
(mặc định theo ngôn ngữ)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>tiêu đề đọc theo thứ tự ngày, tháng, năm (chỉ khi không
có ngôn ngữ)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>gõ vào lịch không mở ô nhập ngày</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>ngày sớm nhất có thể chọn, ví dụ 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>ngày muộn nhất có thể chọn, ví dụ 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>các ngày trong tuần không thể chọn, ví dụ 6,7 (số của
%u: 1 thứ Hai đến 7 Chủ Nhật) hoặc saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>đánh dấu một ngày, ghi chú là chú giải của ngày đó; có
thể lặp lại</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>một cột số tuần theo ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>viền quanh ngày hôm nay, dù ngày nào đang được chọn</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>chiều rộng cửa sổ, ít nhất bằng của hộp thoại</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>chiều cao cửa sổ, ít nhất bằng của hộp thoại</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>sau N giây, in ngày đang hiển thị và thoát với mã 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>chữ trên nút chấp nhận, cạnh dấu kiểm</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>chữ trên nút hủy, cạnh dấu chéo</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>thêm một nút: in chữ của nó, trạng thái thoát 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>cửa sổ (một mã X) mà hộp thoại gắn vào</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>màn hình X cần dùng</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>tên chương trình cho trình quản lý cửa sổ</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>được chấp nhận cho các kịch bản viết cho zenity, và bị
bỏ qua</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>in trợ giúp này rồi thoát</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>in phiên bản rồi thoát</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>một ngày đã được chọn và in ra</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>đã hủy, hoặc đã nhấn nút thêm (in ra chữ của nút)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>dùng sai, không có màn hình, hoặc không ghi được ngày</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>mất kết nối với màn hình khi hộp thoại đang mở</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>hết thời gian; ngày đang hiển thị được in ra</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Cách dùng: sorvel-pick [TÙY CHỌN...]
Hiển thị lịch và in ra ngày được chọn.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Mỗi tùy chọn cũng nhận giá trị ở đối số kế tiếp (--day 23); các từ không phải
tùy chọn bị bỏ qua. Một ngày không tồn tại sẽ mở lịch ở hôm nay.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Trạng thái thoát:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>lịch được hiển thị: gregorian, persian, islamic-civil hoặc thai
(mặc định: lịch có năm mà định dạng ngày in ra)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>giao diện hộp thoại: desktop (mặc định), theo phông chữ và
kiểu của màn hình nền, hoặc designed, như đã thiết kế</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Hủy</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>Đó_ng</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Có</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Không</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>Á_p dụng</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Thoát</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Lưu</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_In</translation>
    </message>
</context>
</TS>
