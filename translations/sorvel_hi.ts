<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>तिथि एन्कोड करने के लिए अमान्य तर्क</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>महीने की शुरुआत</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>महीने का अंत</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>सप्ताह की शुरुआत</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>सप्ताह का अंत</translation>
    </message>
    <message>
        <source>today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>चिह्नित</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>सप्ताह %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>कैलेंडर का अंत</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>कैलेंडर की शुरुआत</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>सबसे अंतिम तिथि जिसे चुना जा सकता है</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>सबसे पहली तिथि जिसे चुना जा सकता है</translation>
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
        <translation>तिथि पर जाएँ</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>यह तिथि नहीं है; इसे 1960-03-14 की तरह लिखें</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>कैलेंडर से बाहर: वर्ष 1 से 9999 तक</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>चुने जा सकने वाले दिनों से बाहर</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 उपलब्ध नहीं है: कोई दूसरा दिन चुनें</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>आज चुने जा सकने वाले दिनों से बाहर है</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 महीना पीछे जाएँ</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ महीना</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 दिन पीछे जाएँ</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 दिन आगे जाएँ</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 महीना आगे जाएँ</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>महीना ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 वर्ष पीछे जाएँ</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ वर्ष</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>आज पर जाएँ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 वर्ष आगे जाएँ</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>वर्ष ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>यह तिथि स्वीकारें</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>तिथि चुनना रद्द करें</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>पिछला वर्ष</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>अगला वर्ष</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>विंडो का शीर्षक (डिफ़ॉल्ट “तिथि चुनें”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>कैलेंडर के ऊपर का संदेश; \n और \t का विस्तार होता है, और &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; दिखाए जाते हैं</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>वह दिन जिस पर कैलेंडर खुलता है (डिफ़ॉल्ट आज)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>महीना, 1 से 12 (डिफ़ॉल्ट यह महीना)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>वर्ष, 1 से 9999 (डिफ़ॉल्ट यह वर्ष)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>तिथि कैसे छापी जाए, strftime के नियमों से (डिफ़ॉल्ट %x, लोकेल की
तिथि; 2026-12-22 के लिए %F)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>कैलेंडर की भाषा और तिथि लिखने का ढंग (de_DE, ar_EG, ...;
डिफ़ॉल्ट LC_ALL, LC_TIME या LANG का लोकेल)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>सप्ताह का पहला स्तंभ: monday से sunday, या 1 से 7 (डिफ़ॉल्ट
लोकेल के अनुसार)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>शीर्षक दिन, महीना, वर्ष के क्रम में (केवल बिना लोकेल के)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>कैलेंडर में टाइप करने पर तिथि प्रविष्टि नहीं खुलती</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>सबसे पहला दिन जिसे चुना जा सकता है, जैसे 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>सबसे अंतिम दिन जिसे चुना जा सकता है, जैसे 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>सप्ताह के वे दिन जिन्हें चुना नहीं जा सकता, जैसे 6,7 (%u की संख्याएँ:
1 सोमवार से 7 रविवार) या saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>एक दिन चिह्नित करता है, उसकी टिप्पणी उस दिन का टूलटिप बनती
है; दोहराया जा सकता है</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 सप्ताह संख्याओं का एक स्तंभ</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>आज के दिन के चारों ओर रेखा, चाहे कोई भी दिन चुना हो</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>विंडो की चौड़ाई, कम से कम संवाद जितनी</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>विंडो की ऊँचाई, कम से कम संवाद जितनी</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N सेकंड बाद दिखाई गई तिथि छापें और 5 के साथ बाहर निकलें</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>स्वीकार बटन का पाठ, सही के निशान के पास</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>रद्द बटन का पाठ, क्रॉस के पास</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>एक और बटन: अपना पाठ छापता है, निकास स्थिति 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>वह विंडो (X आईडी) जिससे संवाद जुड़ा है</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>उपयोग किया जाने वाला X डिस्प्ले</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>विंडो प्रबंधक के लिए प्रोग्राम का नाम</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>zenity के लिए लिखी स्क्रिप्टों के लिए स्वीकार्य, और अनदेखा</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>यह सहायता छापें और बाहर निकलें</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>संस्करण छापें और बाहर निकलें</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>एक तिथि चुनी गई और छापी गई</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>रद्द किया गया, या अतिरिक्त बटन दबाया गया (उसका पाठ छापा
जाता है)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>गलत उपयोग, कोई डिस्प्ले नहीं, या तिथि लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>संवाद खुला रहते डिस्प्ले से संपर्क टूट गया</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>समय समाप्त; दिखाई गई तिथि छापी जाती है</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>उपयोग: sorvel-pick [विकल्प...]
एक कैलेंडर दिखाता है और चुनी गई तिथि छापता है।</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>हर विकल्प अपना मान अगले तर्क के रूप में भी लेता है (--day 23); जो शब्द विकल्प नहीं हैं उन्हें
अनदेखा किया जाता है। जो तिथि मौजूद नहीं है, उस पर कैलेंडर आज पर खुलता है।</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>निकास स्थिति:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>तिथि चुनें</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>दिखाया जाने वाला कैलेंडर: gregorian, persian, islamic-civil या thai
(डिफ़ॉल्ट: वह जिसके वर्ष तिथि प्रारूप लिखता है)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>संवाद का रूप: desktop (डिफ़ॉल्ट), डेस्कटॉप के फ़ॉन्ट
और शैली में, या designed, जैसा इसे डिज़ाइन किया गया था</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_ठीक है</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_रद्द करें</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_बंद करें</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_हाँ</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_नहीं</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_लागू करें</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_बाहर निकलें</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_सहेजें</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_छापें</translation>
    </message>
</context>
</TS>
