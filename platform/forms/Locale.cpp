#include "sorvel/forms/Locale.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QCalendar>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "sorvel/forms/Strings.h"

// The translations live in the library's archive, linked only when named here. Qt's resource
// initialisers are global functions, declared outside any namespace.
static void InitTranslations() { Q_INIT_RESOURCE(sorvel_translations); }

namespace Sorvel {

struct TLocaleData {
    QLocale Locale;
    mutable std::optional<std::array<String, 7>> Narrow;  // made on first use, 0 = Sunday
};

namespace {
bool AllDifferent(const std::array<String, 7>& Names)
{
    return std::set<String>(Names.begin(), Names.end()).size() == Names.size();
}

// The ends of Text's characters as a reader sees them (a letter with its marks is one).
std::vector<qsizetype> CharacterEnds(const QString& Text)
{
    std::vector<qsizetype> Ends;
    QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Text);
    while (Finder.toNextBoundary() > 0) Ends.push_back(Finder.position());
    return Ends;
}
}  // namespace

std::array<String, 7> DistinctDayNames(const std::array<String, 7>& Narrow, const std::array<String, 7>& Short,
                                       const std::array<String, 7>& Long)
{
    if (AllDifferent(Narrow)) return Narrow;
    if (!AllDifferent(Short)) return AllDifferent(Long) ? Long : Short;
    std::array<String, 7> Cut;
    for (size_t i = 0; i < Short.size(); ++i) {
        const QString Name = ToQ(Short[i]);
        Cut[i] = Short[i];
        for (const qsizetype End : CharacterEnds(Name)) {
            const String Start = FromQ(Name.left(End));
            bool Shared = false;
            for (size_t k = 0; k < Short.size(); ++k) Shared = Shared || (k != i && Short[k].starts_with(Start));
            if (!Shared) {
                Cut[i] = Start;
                break;
            }
        }
    }
    return AllDifferent(Cut) ? Cut : Short;
}

namespace {
// "de_DE.UTF-8" as Qt names it; the codeset says nothing of the language.
QString Stripped(const String& Name)
{
    QString S = ToQ(Name);
    const qsizetype Dot = S.indexOf('.');
    if (Dot >= 0) {
        const qsizetype At = S.indexOf('@', Dot);
        S = S.left(Dot) + (At >= 0 ? S.mid(At) : QString());
    }
    return S;
}

bool IsC(const QString& Name) { return Name.isEmpty() || Name == "C" || Name == "POSIX"; }

// The locale of Name, or nullptr-like C for none.
QLocale Resolve(const String& Name)
{
    // The host's own default where it set one (QLocale::setDefault); else the environment's
    // locale for dates, as the C library takes it, which Qt's system locale does not follow for
    // its name (LC_TIME).
    if (const QLocale Host; Name == "system" && Host != QLocale::system()) return Host;
    const QString S = Stripped(Name == "system" ? TLocale::SystemName() : Name);
    if (IsC(S)) return QLocale::c();
    return QLocale(S);
}

QDate ToQDate(TDateTime Date)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date, Year, Month, Day);
    return Date < 1.0 ? QDate() : QDate(Year, Month, Day);
}

// Separators about a weekday field: spaces and commas, Latin and Arabic.
bool Separator(QChar C) { return C.isSpace() || C == ',' || C == QChar(0x060C); }

// The format without its weekday field and the separator that joins it to the rest.
QString WithoutWeekday(const QString& Format)
{
    // Fields outside quotes only: 'dddd' in quotes is literal text.
    qsizetype Start = -1, End = -1;
    bool Quoted = false;
    for (qsizetype i = 0; i < Format.size(); ++i) {
        if (Format[i] == '\'') {
            Quoted = !Quoted;
            continue;
        }
        if (Quoted || Format[i] != 'd') continue;
        qsizetype j = i;
        while (j < Format.size() && Format[j] == 'd') ++j;
        if (j - i >= 3) {
            Start = i;
            End = j;
            break;
        }
        i = j - 1;
    }
    if (Start < 0) return Format;
    if (Start == 0) {
        while (End < Format.size() && Separator(Format[End])) ++End;
    } else {
        while (Start > 0 && Separator(Format[Start - 1])) --Start;
    }
    return (Format.left(Start) + Format.mid(End)).trimmed();
}

// ICU's names of the calendars, in the order of TCalendarSystem.
const char* const IcuCalendars[] = {"gregorian", "persian", "islamic-civil", "buddhist"};

// ICU's name of the locale (its language, its script where that is not the language's usual one
// in its territory, its territory), in Calendar, with Western digits: the locale's own digits
// are Qt's, put in afterwards, so that the heading keeps the digits of the grid.
std::string IcuName(const QLocale& L, TCalendarSystem Calendar)
{
    QString Name = "en";
    if (L.language() != QLocale::C) {
        Name = QLocale::languageToCode(L.language());
        if (L.script() != QLocale(L.language(), L.territory()).script())
            Name += '_' + QLocale::scriptToCode(L.script());
        if (L.territory() != QLocale::AnyTerritory) Name += '_' + QLocale::territoryToCode(L.territory());
    }
    return Name.toStdString() + "@calendar=" + IcuCalendars[int(Calendar)] + ";numbers=latn";
}

// A date with its day, month and year in the locale's own pattern for them (skeleton yMMMMd),
// or its full date with the weekday.
// Reading: the day's pattern, strictly, for a date typed in it.
enum class TIcuForm { Day, Full, Reading };

// Made once per locale and form: the pattern generator loads the locale's whole date data.
const icu::DateFormat* IcuFormat(const std::string& Name, TIcuForm Form)
{
    static std::map<std::pair<std::string, TIcuForm>, std::unique_ptr<icu::DateFormat>> Made;
    auto [It, New] = Made.try_emplace({Name, Form});
    if (!New) return It->second.get();
    UErrorCode Status = U_ZERO_ERROR;
    const icu::Locale Where(Name.c_str());
    std::unique_ptr<icu::DateFormat> Format;
    if (Form == TIcuForm::Full) {
        Format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, Where));
    } else {
        const std::unique_ptr<icu::DateTimePatternGenerator> Patterns(
            icu::DateTimePatternGenerator::createInstance(Where, Status));
        if (U_SUCCESS(Status)) {
            const icu::UnicodeString Pattern = Patterns->getBestPattern(icu::UnicodeString(u"yMMMMd"), Status);
            if (U_SUCCESS(Status)) Format = std::make_unique<icu::SimpleDateFormat>(Pattern, Where, Status);
        }
    }
    if (!Format || U_FAILURE(Status)) return nullptr;
    Format->setTimeZone(*icu::TimeZone::getGMT());
    Format->setLenient(Form != TIcuForm::Reading);
    It->second = std::move(Format);
    return It->second.get();
}

QString FromIcu(const icu::UnicodeString& Text)
{
    return QString(reinterpret_cast<const QChar*>(Text.getBuffer()), Text.length());
}

// ICU's Western digits as the locale's own.
QString WithDigits(QString Text, const QLocale& L)
{
    const QList<uint> Zero = L.zeroDigit().toUcs4();
    if (Zero.size() != 1 || Zero[0] == '0') return Text;
    QString Out;
    for (const QChar C : Text) {
        if (C >= '0' && C <= '9') {
            const char32_t Digit = Zero[0] + (C.unicode() - '0');
            Out += QString::fromUcs4(&Digit, 1);
        } else {
            Out += C;
        }
    }
    return Out;
}

// ICU counts milliseconds from 1 January 1970.
TDateTime UnixDay() { return EncodeDate(1970, 1, 1); }

// Text read as the heading writes a date, its digits any; false where it is not written so.
bool ReadIcuDate(const QLocale& L, TCalendarSystem Calendar, const QString& Text, TDateTime& Date)
{
    const icu::DateFormat* Format = IcuFormat(IcuName(L, Calendar), TIcuForm::Reading);
    if (!Format) return false;
    QString Western;
    for (const QChar C : Text) Western += C.isDigit() ? QChar('0' + C.digitValue()) : C;
    const icu::UnicodeString Typed(reinterpret_cast<const char16_t*>(Western.utf16()), int32_t(Western.size()));
    icu::ParsePosition At(0);
    const UDate When = Format->parse(Typed, At);
    if (At.getErrorIndex() >= 0 || At.getIndex() != Typed.length()) return false;
    Date = std::floor(When / 86400000.0) + UnixDay();
    return true;
}

QString IcuDate(const QLocale& L, TCalendarSystem Calendar, TIcuForm Form, TDateTime Date)
{
    const icu::DateFormat* Format = IcuFormat(IcuName(L, Calendar), Form);
    if (!Format || Date < 1.0) return {};
    icu::UnicodeString Text;
    Format->format((std::floor(Date) - UnixDay()) * 86400000.0, Text);
    return WithDigits(FromIcu(Text), L);
}

QCalendar QtCalendar(TCalendarSystem Calendar)
{
    return QCalendar(Calendar == TCalendarSystem::Persian        ? QCalendar::System::Jalali
                     : Calendar == TCalendarSystem::IslamicCivil ? QCalendar::System::IslamicCivil
                                                                 : QCalendar::System::Gregorian);
}

// The order of the day, month and year fields of a date format.
TFieldOrder FieldOrder(const QString& Format)
{
    const qsizetype Day = Format.indexOf('d'), Month = Format.indexOf('M'), Year = Format.indexOf('y');
    if (Year >= 0 && Year < Day && Year < Month) return TFieldOrder::YearMonthDay;
    if (Month >= 0 && Month < Day) return TFieldOrder::MonthDayYear;
    return TFieldOrder::DayMonthYear;
}
}  // namespace

TLocale::TLocale(const String& Name)
{
    const QLocale L = Resolve(Name);
    if (L.language() == QLocale::C) return;
    FName = FromQ(L.name());
    FHost = Name == "system";
    FData = std::make_shared<const TLocaleData>(TLocaleData{QLocale(ToQ(FName)), std::nullopt});
}

namespace {
// The locale resolved, or the C locale for none.
QLocale Of(const std::shared_ptr<const TLocaleData>& Data) { return Data ? Data->Locale : QLocale::c(); }
}  // namespace

String TLocale::SystemName()
{
    for (const char* Variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value) return Value;
    return "C";
}

bool TLocale::Known(const String& Name)
{
    const QString S = Stripped(Name);
    return Name == "system" || IsC(S) || QLocale(S).language() != QLocale::C;
}

TLocale TLocale::InCalendar(TCalendarSystem Calendar) const
{
    TLocale Copy = *this;
    Copy.FCalendar = Calendar;
    return Copy;
}

String TLocale::DateText(TDateTime Date) const
{
    const QLocale L = Of(FData);
    // The English dialog's own form: its names, in the order of the C locale.
    if (Empty() && FCalendar == TCalendarSystem::Gregorian)
        return FromQ(L.toString(ToQDate(Date), WithoutWeekday(L.dateFormat(QLocale::LongFormat))));
    return FromQ(IcuDate(L, FCalendar, TIcuForm::Day, Date));
}

String TLocale::FormatDate(TDateTime Date, const String& QtFormat) const
{
    return FromQ(Of(FData).toString(ToQDate(Date), ToQ(QtFormat)));
}

bool TLocale::ReadDate(const String& Text, const String& QtFormat, TDateTime& Date) const
{
    const QDate Read = Of(FData).toDate(ToQ(Text), ToQ(QtFormat));
    return Read.isValid() && TryEncodeDate(Read.year(), Read.month(), Read.day(), Date);
}

String TLocale::LongDateText(TDateTime Date) const
{
    if (FCalendar != TCalendarSystem::Gregorian) return FromQ(IcuDate(Of(FData), FCalendar, TIcuForm::Full, Date));
    return FromQ(Of(FData).toString(ToQDate(Date), QLocale::LongFormat));
}

String TLocale::MonthName(int Month) const
{
    if (Month < 1 || Month > 13) return {};
    if (Empty() && FCalendar == TCalendarSystem::Gregorian) return Month <= 12 ? LongMonthNames[Month - 1] : "";
    UErrorCode Status = U_ZERO_ERROR;
    const icu::DateFormatSymbols Symbols(icu::Locale(IcuName(Of(FData), FCalendar).c_str()),
                                         IcuCalendars[int(FCalendar)], Status);
    int32_t Count = 0;
    const icu::UnicodeString* Names =
        Symbols.getMonths(Count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    return U_SUCCESS(Status) && Month <= Count ? FromQ(FromIcu(Names[Month - 1])) : String();
}

String TLocale::DayName(int DayOfWeek0, TDayNameForm Form) const
{
    const QLocale::FormatType Type = Form == TDayNameForm::Long    ? QLocale::LongFormat
                                     : Form == TDayNameForm::Short ? QLocale::ShortFormat
                                                                   : QLocale::NarrowFormat;
    const QLocale L = Of(FData);
    // Qt counts from Monday = 1 to Sunday = 7.
    const auto Name = [&L](int Day, QLocale::FormatType Type) {
        return FromQ(L.standaloneDayName(Day == 0 ? 7 : Day, Type));
    };
    const int Day = ((DayOfWeek0 % 7) + 7) % 7;
    if (Type != QLocale::NarrowFormat) return Name(Day, Type);
    const auto Week = [&Name](QLocale::FormatType Type) {
        std::array<String, 7> Names;
        for (int D = 0; D < 7; ++D) Names[D] = Name(D, Type);
        return Names;
    };
    const auto Distinct = [&Week] {
        return DistinctDayNames(Week(QLocale::NarrowFormat), Week(QLocale::ShortFormat), Week(QLocale::LongFormat));
    };
    if (!FData) return Distinct()[Day];
    if (!FData->Narrow) FData->Narrow = Distinct();
    return (*FData->Narrow)[Day];
}

String TLocale::SpokenDate(TDateTime Date) const
{
    if (Date < 1.0) return {};
    if (!Empty()) return LongDateText(Date);
    const TCalendarDay Day = SplitDate(FCalendar, Date);
    return SpokenDayName(DayOfWeek0(Date)) + ", " + IntToStr(Day.Day) + " " + MonthName(Day.Month) + " " +
           IntToStr(Day.Year);
}

String TLocale::SpokenDayName(int DayOfWeek0) const
{
    static const char* const English[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    if (!Empty()) return DayName(DayOfWeek0, TDayNameForm::Long);
    return English[((DayOfWeek0 % 7) + 7) % 7];
}

int TLocale::FirstDayOfWeek() const { return FName.empty() ? 0 : int(Of(FData).firstDayOfWeek()) % 7; }

String TLocale::NumberText(int Value) const
{
    QLocale L = Of(FData);
    L.setNumberOptions(QLocale::OmitGroupSeparator);
    return FromQ(L.toString(Value));
}

std::optional<TTypedDate> TLocale::ReadDate(const String& Text) const
{
    const QLocale L = Of(FData);
    const QString Typed = ToQ(Text).trimmed();
    const QString Long = L.dateFormat(QLocale::LongFormat);
    // As the heading writes it, then Qt's long forms. In the Thai solar calendar the year typed
    // is already the Buddhist era's.
    if (TDateTime Date = 0; ReadIcuDate(L, FCalendar, Typed, Date) && Date >= 1.0) {
        const TCalendarDay Day = SplitDate(FCalendar, Date);
        return TTypedDate{Day.Year, Day.Month, Day.Day};
    }
    const QCalendar Calendar = QtCalendar(FCalendar);
    for (const QString& Format : {WithoutWeekday(Long), Long}) {
        const QDate Day = L.toDate(Typed, Format, Calendar);
        if (!Day.isValid()) continue;
        const QCalendar::YearMonthDay Parts = Calendar.partsFromDate(Day);
        return TTypedDate{Parts.year, Parts.month, Parts.day};
    }
    // Numbers in any digits, whatever stands between them (the locale's own punctuation, the
    // direction marks of a right-to-left short date); English month names in English.
    const bool English = L.language() == QLocale::English;
    String Numbers;
    for (const QChar C : Typed) {
        if (C.isDigit())
            Numbers += char('0' + C.digitValue());
        else if (English && C.isLetter() && C.unicode() < 0x80)
            Numbers += char(C.unicode());
        else if (C.isLetter())
            return std::nullopt;
        else
            Numbers += ' ';
    }
    return ReadDateText(Numbers, FieldOrder(L.dateFormat(QLocale::ShortFormat)), English);
}

bool TLocale::RightToLeft() const { return Of(FData).textDirection() == Qt::RightToLeft; }

namespace {
// The translation a locale with none of its own reads best: the written form of its language
// (Portuguese outside Brazil reads Portugal's, Chinese in traditional characters Taiwan's),
// Bokmål for Nynorsk.
QString Nearest(const QLocale& L)
{
    switch (L.language()) {
    case QLocale::Portuguese: return QStringLiteral("pt_PT");
    case QLocale::Chinese:
        return L.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    case QLocale::NorwegianNynorsk: return QStringLiteral("nb");
    default: return {};
    }
}
}  // namespace

String TLocale::Translate(const char* Context, const String& Source) const
{
    if (FName.empty()) return Source;
    // The host's translators first, where the dialog speaks the host's language: they may add a
    // language of their own or replace one of our texts.
    if (FHost) {
        String Host = FromQ(QCoreApplication::translate(Context, Source.c_str()));
        if (Host != Source) return Host;
    }
    // One translator per locale, asked directly: one installed into the application would
    // retranslate the host's own texts and could not serve two dialogs in two languages.
    static std::map<String, std::unique_ptr<QTranslator>> Translators;
    auto [It, New] = Translators.try_emplace(FName);
    if (New) {
        InitTranslations();
        auto Translator = std::make_unique<QTranslator>();
        const QString Near = Nearest(Of(FData));
        if (Translator->load(Of(FData), "sorvel", "_", ":/i18n") ||
            (!Near.isEmpty() && Translator->load(QStringLiteral("sorvel_") + Near, QStringLiteral(":/i18n"))))
            It->second = std::move(Translator);
    }
    if (!It->second) return Source;
    const QString Text = It->second->translate(Context, Source.c_str());
    return Text.isEmpty() ? Source : FromQ(Text);
}

}  // namespace Sorvel
