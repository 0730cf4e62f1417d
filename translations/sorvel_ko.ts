<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>날짜 인코딩에 잘못된 인수</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>월 시작</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>월 끝</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>주 시작</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>주 끝</translation>
    </message>
    <message>
        <source>today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>선택할 수 없음</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>표시됨</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1주</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>달력 끝</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>달력 시작</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>선택할 수 있는 가장 늦은 날짜</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>선택할 수 있는 가장 이른 날짜</translation>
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
        <translation>날짜로 이동</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>날짜가 아닙니다. 1960-03-14 형식으로 입력하십시오</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>달력 범위 밖: 연도는 1부터 9999까지</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>선택할 수 있는 날짜 범위 밖</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1은(는) 선택할 수 없습니다. 다른 날을 선택하십시오</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>오늘은 선택할 수 있는 날짜 범위 밖입니다</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1개월 전으로</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ 달</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1일 전으로</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1일 후로</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1개월 후로</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>달 ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1년 전으로</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ 해</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>오늘로 이동</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1년 후로</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>해 ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>이 날짜 선택</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>날짜 선택 취소</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>이전 연도</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>다음 연도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>창 제목(기본값 “날짜 선택”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>달력 위의 안내 문구. \n과 \t는 펼쳐지고 &lt;b&gt;, &lt;i&gt;, &lt;u&gt;,
&lt;big&gt;, &lt;small&gt;, &lt;span ...&gt;는 그려짐</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>달력이 열릴 날(기본값 오늘)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>월, 1부터 12까지(기본값 이번 달)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>연도, 1부터 9999까지(기본값 올해)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>날짜를 출력하는 방식, strftime 규칙을 따름(기본값 %x,
로캘의 날짜. 2026-12-22는 %F)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>달력의 언어와 날짜 표기 방식(de_DE, ar_EG, ...; 기본값
LC_ALL, LC_TIME 또는 LANG의 로캘)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>주의 첫 열: monday부터 sunday까지 또는 1부터
7까지(기본값 로캘 설정)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>머리글을 일, 월, 년 순서로 표시(로캘이 없을 때만)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>달력에 입력해도 날짜 입력란이 열리지 않음</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>선택할 수 있는 가장 이른 날, 예: 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>선택할 수 있는 가장 늦은 날, 예: 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>선택할 수 없는 요일, 예: 6,7(%u의 숫자: 1 월요일부터 7
일요일까지) 또는 saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>날을 표시하고 메모를 그날의 도구 설명으로 보여 줌. 반복
가능</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 주 번호 열</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>어느 날을 선택하든 오늘에 테두리를 그림</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>창 너비, 최소한 대화 상자 자체의 너비</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>창 높이, 최소한 대화 상자 자체의 높이</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N초 후 표시된 날짜를 출력하고 5로 종료</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>확인 버튼의 글자, 체크 표시 옆</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>취소 버튼의 글자, X 표시 옆</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>버튼 하나 더: 그 글자를 출력, 종료 상태 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>대화 상자가 딸린 창(X ID)</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>사용할 X 디스플레이</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>창 관리자에 알릴 프로그램 이름</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>zenity용으로 작성된 스크립트를 위해 받아들이고 무시함</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>이 도움말을 출력하고 종료</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>버전을 출력하고 종료</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>날짜를 선택하고 출력함</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>취소함, 또는 추가 버튼를 누름(그 글자를 출력)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>잘못된 사용법, 디스플레이 없음, 또는 날짜를 쓸 수 없음</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>대화 상자가 열린 동안 디스플레이 연결이 끊어짐</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>시간이 다 됨. 표시된 날짜를 출력함</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>사용법: sorvel-pick [옵션...]
달력을 보여 주고 선택한 날짜를 출력합니다.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>모든 옵션은 값을 다음 인수로도 받습니다(--day 23). 옵션이 아닌 단어는
무시합니다. 존재하지 않는 날짜는 오늘로 엽니다.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>종료 상태:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>날짜 선택</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>표시할 달력: gregorian, persian, islamic-civil 또는 thai
(기본값: 날짜 형식이 출력하는 연도의 달력)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>대화 상자 모양: desktop(기본값)은 데스크톱의 글꼴과
스타일, designed는 설계된 그대로</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>확인(_O)</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>취소(_C)</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>닫기(_C)</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>예(_Y)</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>아니요(_N)</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>적용(_A)</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>끝내기(_Q)</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>저장(_S)</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>인쇄(_P)</translation>
    </message>
</context>
</TS>
