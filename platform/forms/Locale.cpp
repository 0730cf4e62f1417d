#include "sorvel/forms/Locale.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <map>
#include <memory>

#include "sorvel/forms/Strings.h"

// The translations live in the library's archive, linked only when named here. Qt's resource
// initialisers are global functions, declared outside any namespace.
static void InitTranslations() { Q_INIT_RESOURCE(sorvel_translations); }

namespace Sorvel {

struct TLocaleData {
    QLocale Locale;
};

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
    FData = std::make_shared<const TLocaleData>(TLocaleData{QLocale(ToQ(FName))});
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

String TLocale::DateText(TDateTime Date) const
{
    const QLocale L = Of(FData);
    return FromQ(L.toString(ToQDate(Date), WithoutWeekday(L.dateFormat(QLocale::LongFormat))));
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
    return FromQ(Of(FData).toString(ToQDate(Date), QLocale::LongFormat));
}

String TLocale::DayName(int DayOfWeek0, TDayNameForm Form) const
{
    const QLocale::FormatType Type = Form == TDayNameForm::Long    ? QLocale::LongFormat
                                     : Form == TDayNameForm::Short ? QLocale::ShortFormat
                                                                   : QLocale::NarrowFormat;
    // Qt counts from Monday = 1 to Sunday = 7.
    const int Day = ((DayOfWeek0 % 7) + 7) % 7;
    return FromQ(Of(FData).standaloneDayName(Day == 0 ? 7 : Day, Type));
}

String TLocale::SpokenDate(TDateTime Date) const
{
    if (Date < 1.0) return {};
    if (!Empty()) return LongDateText(Date);
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date, Year, Month, Day);
    return SpokenDayName(DayOfWeek0(Date)) + ", " + IntToStr(Day) + " " + LongMonthNames[Month - 1] + " " +
           IntToStr(Year);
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
    for (const QString& Format : {WithoutWeekday(Long), Long}) {
        const QDate Day = L.toDate(Typed, Format);
        if (Day.isValid()) return TTypedDate{Day.year(), Day.month(), Day.day()};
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
        if (Translator->load(Of(FData), "sorvel", "_", ":/i18n")) It->second = std::move(Translator);
    }
    if (!It->second) return Source;
    const QString Text = It->second->translate(Context, Source.c_str());
    return Text.isEmpty() ? Source : FromQ(Text);
}

}  // namespace Sorvel
