// The component driven by property names with Qt's own types, as a settings dialog, a bridge
// to a script or a test would drive any widget.
#include <QDate>
#include <QMetaProperty>
#include <QStringList>
#include <map>

#include "tests/program/ProgramFixture.h"

using namespace Sorvel;

namespace Program {
namespace {

// What a Qt program hands each property, and what it reads back where that differs.
struct TQtValue {
    QVariant Written;
    QVariant Read;  // invalid: the same as Written
};

// The values for properties whose text has rules; the others take one per type below.
const std::map<QString, TQtValue> ByName = {
    {"About", {QString("ignored"), QString("Click on '...' for About Box")}},
    {"Name", {QString("Picker_2"), {}}},
    {"Locale", {QString("de_DE"), {}}},
    {"MinDate", {QString("2026-12-22"), {}}},
    {"MaxDate", {QString("2027-01-31"), {}}},
    {"MarkedDays", {QStringList{"2026-12-25:Weihnachten \u00fcber", "2026-12-31:"}, {}}},
    {"DateDisplayOrder", {QString("DayMonthYear"), {}}},
    {"FirstDayOfWeek", {QString("dowSunday"), {}}},
    {"CalendarSystem", {QString("csPersian"), {}}},
    {"Position", {QString("poScreenCenter"), {}}},
    {"UnavailableWeekdays", {QString("wdSaturday|wdSunday"), {}}},
    {"Look", {QString("lkDesktop"), {}}},
};

TQtValue ByType(const QMetaProperty& Prop)
{
    const QMetaType T = Prop.metaType();
    if (T == QMetaType::fromType<String>()) return {QString("Zeitraum \u00e4\u00df"), {}};
    if (T == QMetaType::fromType<QString>()) return {QString("qt"), {}};
    if (T == QMetaType::fromType<bool>()) return {true, {}};
    if (T == QMetaType::fromType<Smallint>()) return {int(-1234), {}};
    if (T == QMetaType::fromType<int>()) return {640, {}};
    if (T == QMetaType::fromType<QDate>()) return {QDate(2026, 12, 24), {}};
    return {};
}

TEST_F(ProgramTest, EveryPropertyTakesAndGivesQtsOwnTypes)
{
    TSorvelDialog Dialog(nullptr);
    const QMetaObject* Meta = Dialog.metaObject();
    for (int I = 0; I < Meta->propertyCount(); ++I) {
        const QMetaProperty Prop = Meta->property(I);
        const QString Name = Prop.name();
        SCOPED_TRACE(Name.toStdString());
        const auto It = ByName.find(Name);
        const TQtValue Value = It != ByName.end() ? It->second : ByType(Prop);
        ASSERT_TRUE(Value.Written.isValid()) << "no Qt value for a property of type " << Prop.typeName();
        EXPECT_TRUE(Dialog.setProperty(Prop.name(), Value.Written));
        const QVariant Expected = Value.Read.isValid() ? Value.Read : Value.Written;
        QVariant Got = Dialog.property(Prop.name());
        ASSERT_TRUE(Got.convert(Expected.metaType())) << Prop.typeName();
        EXPECT_EQ(Got, Expected) << Got.toString().toStdString();
    }
    // What the component's own interface sees of what went in by name.
    EXPECT_EQ(Dialog.Caption(), "Zeitraum \u00e4\u00df");
    EXPECT_EQ(Dialog.MarkedDays(), (std::vector<String>{"2026-12-25:Weihnachten \u00fcber", "2026-12-31:"}));
    EXPECT_EQ(Dialog.UnavailableWeekdays(), TWeekdays(wdSaturday | wdSunday));
}

// The controls' text and lists of text too: each of the test bed's components gives its own
// value as QString or QStringList and takes it back in that form.
TEST_F(ProgramTest, ControlsTextTakesAndGivesQString)
{
    std::vector<QObject*> Objects{Form};
    for (int I = 0; I < Form->ComponentCount(); ++I) Objects.push_back(Form->Components(I));
    int Seen = 0;
    for (QObject* Object : Objects) {
        const QMetaObject* Meta = Object->metaObject();
        for (int I = 0; I < Meta->propertyCount(); ++I) {
            const QMetaProperty Prop = Meta->property(I);
            const QMetaType T = Prop.metaType();
            const QMetaType Qt = T == QMetaType::fromType<String>()                ? QMetaType::fromType<QString>()
                                 : T == QMetaType::fromType<std::vector<String>>() ? QMetaType::fromType<QStringList>()
                                                                                   : QMetaType();
            if (!Qt.isValid() || !Prop.isWritable()) continue;
            SCOPED_TRACE(Object->objectName().toStdString() + "." + Prop.name());
            QVariant Value = Object->property(Prop.name());
            const QVariant Stored = Value;
            ASSERT_TRUE(Value.convert(Qt));
            EXPECT_TRUE(Object->setProperty(Prop.name(), Value));
            EXPECT_EQ(Object->property(Prop.name()), Stored);
            ++Seen;
        }
    }
    EXPECT_GT(Seen, 0);
}

TEST_F(ProgramTest, DateLimitsTakeAndGiveQDate)
{
    TSorvelDialog Dialog(nullptr);
    EXPECT_EQ(Dialog.property("MinDate").toDate(), QDate()) << "no limit reads as no date";
    for (const QDate& D : {QDate(1, 1, 1), QDate(2026, 12, 22), QDate(9999, 12, 31)}) {
        EXPECT_TRUE(Dialog.setProperty("MinDate", D));
        EXPECT_EQ(Dialog.MinDate(), D.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Dialog.property("MinDate").toDate(), D);
    }
    EXPECT_TRUE(Dialog.setProperty("MaxDate", QDate(2027, 1, 31)));
    EXPECT_EQ(Dialog.MaxDate(), "2027-01-31");

    // No such day of years 1 to 9999: refused, and the limit stays as it was.
    for (const QDate& Bad : {QDate(), QDate(2026, 2, 30), QDate(0, 12, 31), QDate(-1, 1, 1), QDate(10000, 1, 1)}) {
        SCOPED_TRACE(Bad.toString(Qt::ISODate).toStdString());
        EXPECT_FALSE(Dialog.setProperty("MaxDate", Bad));
        EXPECT_EQ(Dialog.MaxDate(), "2027-01-31");
    }
    // Text that is not exactly a date gives no date.
    Dialog.SetCaption("2026-12-25:Christmas");
    EXPECT_FALSE(Dialog.property("Caption").value<QDate>().isValid());
}

}  // namespace
}  // namespace Program
