// The controls most dialogs never show are not built for them: a dialog makes the extra button,
// the prompt and the caption gauge only when it uses them.
#include "tests/program/ProgramFixture.h"

namespace Program {
namespace {

struct TOnDemandCase {
    const char* Name;
    const char* OKCaption;  // a caption is measured on the gauge
    const char* Extra;
    const char* Prompt;
    bool Gauge, ExtraBtn, PromptLabel;  // which of the three the dialog holds
};

const TOnDemandCase OnDemandCases[] = {
    {"Plain", "", "", "", false, false, false},
    {"Captioned", "&Take it", "", "", true, false, false},
    {"ExtraAndPrompt", "", "&Later", "Pick a <b>day</b>", true, true, true},
};

class OnDemand : public ProgramTest, public testing::WithParamInterface<TOnDemandCase> {};

TEST_P(OnDemand, OnlyWhatIsUsedIsBuilt)
{
    const TOnDemandCase& Case = GetParam();
    TSorvelDialog Dialog(nullptr);
    Dialog.SetOKCaption(Case.OKCaption);
    Dialog.SetExtraCaption(Case.Extra);
    Dialog.SetPrompt(Case.Prompt);
    struct {
        bool Gauge, ExtraBtn, PromptLabel, GaugeShown = false;
    } Seen{};
    auto Ran = WhenDialogUp([&](TSorvelBox& Box) {
        auto* Gauge = qobject_cast<TControl*>(Box.FindComponent("ButtonGauge"));
        Seen = {Gauge != nullptr, Box.FindComponent("ExtraBtn") != nullptr, Box.FindComponent("PromptLabel") != nullptr,
                Gauge && Gauge->Handle()->isVisible()};
        Box.Close();
    });
    Dialog.Execute();
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(Seen.Gauge, Case.Gauge);
    EXPECT_FALSE(Seen.GaugeShown) << "the gauge only measures";
    EXPECT_EQ(Seen.ExtraBtn, Case.ExtraBtn);
    EXPECT_EQ(Seen.PromptLabel, Case.PromptLabel);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OnDemand, testing::ValuesIn(OnDemandCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace Program
