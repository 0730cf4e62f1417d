// What a screen reader is handed in every language we ship: no format character (direction
// marks, isolates, zero-width spaces), which a voice or a braille display gets as it is.
#include <QAccessible>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Locale.h"
#include "tests/locale/Shipped.h"
#include "tests/support/TestSupport.h"

using namespace Sorvel;

namespace {

using TestSupport::ShippedLocales;

std::string FormatCharacters(const QString& Text)
{
    std::string Found;
    // Bar the zero-width non-joiner: Persian spelling puts it inside words (می‌توان), and voices read
    // the word whole.
    for (QChar C : Text)
        if (C.category() == QChar::Other_Format && C.unicode() != 0x200C)
            Found += QString::number(C.unicode(), 16).toStdString() + " ";
    return Found;
}

// Every name and description in the tree under I, the grid's headers and blank cells included.
void Collect(QAccessibleInterface* I, std::vector<QString>& Out, int Depth = 0)
{
    if (!I || Depth > 12) return;
    Out.push_back(I->text(QAccessible::Name));
    Out.push_back(I->text(QAccessible::Description));
    for (int i = 0; i < I->childCount(); ++i) Collect(I->child(i), Out, Depth + 1);
    if (QAccessibleTableInterface* Table = I->tableInterface())
        for (int Row = 0; Row < Table->rowCount(); ++Row)
            for (int Col = 0; Col < Table->columnCount(); ++Col) {
                QAccessibleInterface* Cell = Table->cellAt(Row, Col);
                Collect(Cell, Out, Depth + 1);
                if (QAccessibleTableCellInterface* C = Cell ? Cell->tableCellInterface() : nullptr)
                    for (QAccessibleInterface* H : C->columnHeaderCells() + C->rowHeaderCells())
                        Collect(H, Out, Depth + 1);
            }
}

TEST(SpokenText, NoFormatCharacterInAnyShippedLanguage)
{
    SetClock([] { return EncodeDate(1992, 5, 23) + 0.5; });
    const std::vector<String> Locales = ShippedLocales();
    ASSERT_GE(Locales.size(), 12u);
    for (const String& Name : Locales) {
        SCOPED_TRACE(Name);
        TSorvelDialog Dialog(nullptr);
        Dialog.SetLocale(Name);
        Dialog.SetYear(1992);
        Dialog.SetMonth(5);
        Dialog.SetDay(23);
        Dialog.SetMinDate("1992-05-04");
        Dialog.SetShowWeekNumbers(true);
        Dialog.SetMarkToday(true);
        Dialog.SetMarkedDays({"1992-05-25:Dentist", "1992-05-26"});
        std::vector<QString> Said;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return SorvelBox && SorvelBox->Handle()->isVisible(); }));
            Collect(QAccessible::queryAccessibleInterface(SorvelBox->Handle()), Said);
            SorvelBox->SetModalResult(mrCancel);
        });
        Dialog.Execute();
        // And what the grid announces: its edges, limits and ends.
        const TLocale L(Name);
        for (const char* Word :
             {"start of month", "end of month", "start of week", "end of week", "start of calendar", "end of calendar",
              "Earliest date that can be picked", "Latest date that can be picked", "marked", "today", "unavailable"})
            Said.push_back(QString::fromStdString(L.Translate("TCalendar", Word)));
        ASSERT_GT(Said.size(), 100u);
        for (const QString& Text : Said) EXPECT_EQ(FormatCharacters(Text), "") << Text.toStdString();
    }
    SetClock(nullptr);
}

}  // namespace
