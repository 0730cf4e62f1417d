// The three stored layouts read, written and read again: what the writer stores must give the
// same form back, sizes and fonts included.
#include <QFile>
#include <gtest/gtest.h>

#include "component/SorvelDlg.h"
#include "platform/Forms.h"
#include "platform/core/Streaming.h"

namespace {

// Takes any of the three layouts: every handler they bind is here and does nothing.
class TRoundTripForm : public TForm {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TRoundTripForm(TComponent* AOwner) : TForm(AOwner) {}
    Q_INVOKABLE void FormCreate(TObject*) {}
    Q_INVOKABLE void FormShow(TObject*) {}
    Q_INVOKABLE void Calendar1Change(TObject*) {}
    Q_INVOKABLE void OKBtnClick(TObject*) {}
    Q_INVOKABLE void PrevDayClick(TObject*) {}
    Q_INVOKABLE void NextDayClick(TObject*) {}
    Q_INVOKABLE void PrevMoClick(TObject*) {}
    Q_INVOKABLE void NextMoClick(TObject*) {}
    Q_INVOKABLE void PrevYrClick(TObject*) {}
    Q_INVOKABLE void NextYrClick(TObject*) {}
    Q_INVOKABLE void TodayClick(TObject*) {}
    Q_INVOKABLE void Button1Click(TObject*) {}
    Q_INVOKABLE void Exit1Click(TObject*) {}
};

String AsRoundTripForm(String Text)
{
    const size_t Colon = Text.find(':'), End = Text.find('\n');
    return Text.substr(0, Colon) + ": TRoundTripForm" + Text.substr(End);
}

String Resource(const char* Path)
{
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    return File.readAll().toStdString();
}

struct Read {
    std::unique_ptr<TRoundTripForm> Form{new TRoundTripForm(Application)};
    explicit Read(const String& Text) { ReadComponent(Form.get(), AsRoundTripForm(Text)); }
};

class LayoutRoundTrip : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { RegisterSorvelComponents(); }
};

TEST_P(LayoutRoundTrip, WrittenFormReadsBackTheSame)
{
    Read First(Resource(GetParam()));
    const String Written = WriteComponent(First.Form.get());
    Read Second(Written);
    EXPECT_EQ(WriteComponent(Second.Form.get()), Written);
    EXPECT_EQ(Second.Form->GetClientWidth(), First.Form->GetClientWidth());
    EXPECT_EQ(Second.Form->GetClientHeight(), First.Form->GetClientHeight());
    for (int i = 0; i < First.Form->ComponentCount(); ++i) {
        auto* A = qobject_cast<TControl*>(First.Form->Components(i));
        if (!A) continue;
        auto* B = qobject_cast<TControl*>(Second.Form->FindComponent(A->GetName()));
        ASSERT_TRUE(B) << A->GetName();
        EXPECT_EQ(B->GetFont()->GetHeight(), A->GetFont()->GetHeight()) << A->GetName();
        EXPECT_EQ(B->GetFont()->GetStyle(), A->GetFont()->GetStyle()) << A->GetName();
        EXPECT_EQ(B->GetWidth(), A->GetWidth()) << A->GetName();
    }
}

INSTANTIATE_TEST_SUITE_P(StoredLayouts, LayoutRoundTrip,
                         testing::Values(":/layouts/Sorvel.lyt", ":/layouts/Sorvelabout.lyt", ":/layouts/Trycal.lyt"));

}  // namespace

#include "LayoutRoundTripTest.moc"
