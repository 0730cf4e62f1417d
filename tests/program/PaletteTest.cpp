// The dialog in the host program's colours: every text on it readable (4.5 : 1 or better, as
// measured on the screen) and every picture at 3 : 1, under the default palette, a dark one and
// a high-contrast one.
#include <QDir>
#include <QPalette>
#include <optional>

#include "tests/program/ProgramFixture.h"
#include "tests/support/Palettes.h"

namespace Program {
namespace {

using TestSupport::Contrast;
using TestSupport::TextContrast;

class InThePalette : public ProgramTest, public testing::WithParamInterface<TestSupport::TPaletteCase> {
protected:
    void SetUp() override
    {
        Palette.emplace(GetParam());
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        Palette.reset();
    }
    std::optional<TestSupport::TPaletteScope> Palette;
};

TEST_P(InThePalette, EveryTextReadsAtAALevel)
{
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        QWidget* Window = Box.Handle();
        const QImage Shot = Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Shot.save(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("Palette-%1.png").arg(GetParam().Name)));
        auto OnWindow = [&](TControl* C, const QRect& R) {
            return R.translated(C->Handle()->mapTo(Window, QPoint(0, 0)));
        };
        struct TArea {
            String What;
            QRect Where;
        };
        std::vector<TArea> Areas = {{"heading", OnWindow(Box.Label1, Box.Label1->Handle()->rect())}};
        TCalendar* Grid = Box.Calendar1;
        for (int Col = 0; Col < 7; ++Col)
            Areas.push_back({"weekday " + std::to_string(Col),
                             OnWindow(Grid, TestSupport::Cell(Grid, Col, 0).adjusted(1, 1, -1, -1))});
        for (int Day : {1, 15, 23, 31})  // 23: the selected day
            Areas.push_back(
                {"day " + std::to_string(Day), OnWindow(Grid, TestSupport::DayCell(Grid, Day).adjusted(2, 2, -2, -2))});
        for (TButton* B : {Box.PrevMo, Box.NextMo, Box.PrevYr, Box.Today, Box.NextYr})
            Areas.push_back({B->Name(), OnWindow(B, B->Handle()->rect().adjusted(3, 3, -3, -3))});
        for (const TArea& A : Areas) {
            const double C = TextContrast(Shot, A.Where);
            EXPECT_GE(C, 4.5) << A.What << " in the " << GetParam().Name << " palette";
        }
        // The pictures on the day and the OK and Cancel buttons, at 3 : 1 as a control's glyph needs.
        for (TBitBtn* B : {Box.PrevDay, Box.NextDay, Box.OKBtn, Box.CancelBtn})
            EXPECT_GE(TextContrast(Shot, OnWindow(B, B->Handle()->rect().adjusted(3, 3, -3, -3))), 3.0)
                << B->Name() << " in the " << GetParam().Name << " palette";
        ClickOK(Box);
    }));
}

// The marks of a booking form read in every palette: a marked day (also when selected), an
// unavailable one, today's outline and the week numbers. Today is Wednesday 15 August 2001.
TEST_P(InThePalette, UnavailableMarksWeeksRead)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetUnavailableWeekdays(wdSaturday | wdSunday);
    Dialog->SetMarkedDays({"2001-08-17:Payday", "2001-08-20:Meeting"});
    Dialog->SetShowWeekNumbers(true);
    Dialog->SetMarkToday(true);
    TypeDate("8", "20", "2001");
    EXPECT_TRUE(PopUp([&](TSorvelBox& Box) {
        QWidget* View = Box.Calendar1->Handle();
        const QImage Shot = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
        TCalendar* Grid = Box.Calendar1;
        const std::pair<const char*, int> Days[] = {
            {"marked", 17}, {"marked and selected", 20}, {"unavailable", 18}, {"today", 15}};
        for (const auto& [What, Day] : Days)
            EXPECT_GE(TextContrast(Shot, TestSupport::DayCell(Grid, Day).adjusted(1, 1, -1, -1)), 4.5)
                << What << " in the " << GetParam().Name << " palette";
        for (int Row = 1; Row <= 5; ++Row)
            EXPECT_GE(TextContrast(Shot, TestSupport::Cell(Grid, -1, Row).adjusted(1, 1, -1, -1)), 4.5)
                << "week of row " << Row << " in the " << GetParam().Name << " palette";
        // The outline, a mark that is no text, at 3 : 1 against the field around it.
        const QRect Today = TestSupport::DayCell(Grid, 15);
        const QRgb Field = Shot.pixel(Today.left() + 2, Today.bottom() - 1);
        EXPECT_GE(Contrast(Shot.pixel(Today.center().x(), Today.top()), Field), 3.0) << GetParam().Name;
        ClickCancel(Box);
    }));
}

SORVEL_PALETTE_CASES(InThePalette);

}  // namespace
}  // namespace Program
