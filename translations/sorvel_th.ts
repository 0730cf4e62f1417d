<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>อาร์กิวเมนต์ไม่ถูกต้องสำหรับการเข้ารหัสวันที่</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>ต้นเดือน</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>สิ้นเดือน</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>ต้นสัปดาห์</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>ท้ายสัปดาห์</translation>
    </message>
    <message>
        <source>today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>เลือกไม่ได้</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>ทำเครื่องหมายแล้ว</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>สัปดาห์ที่ %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>ท้ายปฏิทิน</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>ต้นปฏิทิน</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>วันที่หลังสุดที่เลือกได้</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>วันที่แรกสุดที่เลือกได้</translation>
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
        <translation>ไปยังวันที่</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>ไม่ใช่วันที่ โปรดพิมพ์ในรูปแบบ 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>อยู่นอกปฏิทิน: ปี 1 ถึง 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>อยู่นอกวันที่เลือกได้</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 เลือกไม่ได้ โปรดเลือกวันอื่น</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>วันนี้อยู่นอกวันที่เลือกได้</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>ย้อนกลับ 1 เดือน</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ เดือน</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>ย้อนกลับ 1 วัน</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>เดินหน้า 1 วัน</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>เดินหน้า 1 เดือน</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>เดือน ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>ย้อนกลับ 1 ปี</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ ปี</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>ไปยังวันนี้</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>เดินหน้า 1 ปี</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>ปี ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>ยอมรับวันที่นี้</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>ยกเลิกการเลือกวันที่</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>เดือนก่อน</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>เดือนถัดไป</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>ปีก่อน</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>ปีถัดไป</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>ชื่อหน้าต่าง (ค่าปริยาย “เลือกวันที่”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>ข้อความเหนือปฏิทิน ขยาย \n และ \t และแสดง &lt;b&gt;, &lt;i&gt;, &lt;u&gt;,
&lt;big&gt;, &lt;small&gt;, &lt;span ...&gt;</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>วันที่ปฏิทินเปิดขึ้นมา (ค่าปริยาย วันนี้)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>เดือน 1 ถึง 12 (ค่าปริยาย เดือนนี้)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>ปี 1 ถึง 9999 (ค่าปริยาย ปีนี้)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>รูปแบบการพิมพ์วันที่ ตามกฎของ strftime (ค่าปริยาย %x
คือวันที่ของโลแคล ส่วน %F ได้ 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>ภาษาของปฏิทินและวิธีเขียนวันที่ (de_DE, ar_EG, ... ค่าปริยาย
โลแคลจาก LC_ALL, LC_TIME หรือ LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>คอลัมน์แรกของสัปดาห์: monday ถึง sunday หรือ 1 ถึง 7 (ค่าปริยาย
ตามโลแคล)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>หัวเรื่องเรียง วัน เดือน ปี (เฉพาะเมื่อไม่มีโลแคล)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>การพิมพ์ในปฏิทินจะไม่เปิดช่องป้อนวันที่</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>วันแรกสุดที่เลือกได้ เช่น 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>วันหลังสุดที่เลือกได้ เช่น 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>วันในสัปดาห์ที่เลือกไม่ได้ เช่น 6,7 (ตัวเลขของ %u: 1 วันจันทร์ ถึง 7
วันอาทิตย์) หรือ saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>ทำเครื่องหมายวัน โดยให้บันทึกเป็นคำแนะนำของวันนั้น ใช้ซ้ำได้</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>คอลัมน์หมายเลขสัปดาห์ตาม ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>ล้อมกรอบวันนี้ ไม่ว่าจะเลือกวันใดอยู่</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ความกว้างหน้าต่าง อย่างน้อยเท่ากล่องโต้ตอบเอง</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>ความสูงหน้าต่าง อย่างน้อยเท่ากล่องโต้ตอบเอง</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>หลัง N วินาที พิมพ์วันที่ที่แสดงอยู่และออกด้วยสถานะ 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>ข้อความของปุ่มยอมรับ ข้างเครื่องหมายถูก</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>ข้อความของปุ่มยกเลิก ข้างเครื่องหมายกากบาท</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ปุ่มเพิ่มอีกหนึ่งปุ่ม: พิมพ์ข้อความของปุ่ม สถานะออก 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>หน้าต่าง (X ID) ที่กล่องโต้ตอบผูกอยู่</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>จอแสดงผล X ที่จะใช้</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>ชื่อโปรแกรมสำหรับตัวจัดการหน้าต่าง</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>ยอมรับไว้สำหรับสคริปต์ที่เขียนสำหรับ zenity และไม่สนใจ</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>พิมพ์วิธีใช้นี้แล้วออก</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>พิมพ์รุ่นแล้วออก</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>เลือกวันที่และพิมพ์ออกมาแล้ว</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>ยกเลิก หรือกดปุ่มเพิ่มเติม (พิมพ์ข้อความของปุ่ม)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>ใช้ผิดวิธี ไม่มีจอแสดงผล หรือเขียนวันที่ไม่ได้</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>การเชื่อมต่อกับจอแสดงผลหลุดขณะกล่องโต้ตอบเปิดอยู่</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>หมดเวลา พิมพ์วันที่ที่แสดงอยู่</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>วิธีใช้: sorvel-pick [ตัวเลือก...]
แสดงปฏิทินและพิมพ์วันที่ที่เลือกออกมา</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>ตัวเลือกแต่ละตัวรับค่าเป็นอาร์กิวเมนต์ถัดไปได้ด้วย (--day 23) คำที่ไม่ใช่ตัวเลือกจะถูกละเว้น
วันที่ที่ไม่มีอยู่จริงจะเปิดปฏิทินที่วันนี้</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>สถานะการออก:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>เลือกวันที่</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>ปฏิทินที่แสดง: gregorian, persian, islamic-civil หรือ thai
(ค่าเริ่มต้น: ปฏิทินที่รูปแบบวันที่พิมพ์ปีของมัน)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>ลักษณะของกล่องโต้ตอบ: desktop (ค่าเริ่มต้น) ใช้แบบอักษรและ
รูปแบบของเดสก์ท็อป หรือ designed ตามที่ออกแบบไว้</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_ตกลง</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_ยกเลิก</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_ปิด</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_ใช่</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_ไม่</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>ใ_ช้</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_ออก</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_บันทึก</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_พิมพ์</translation>
    </message>
</context>
</TS>
