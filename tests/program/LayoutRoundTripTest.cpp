// The three stored layouts read, written and read again: what the writer stores must give the
// same form back, sizes and fonts included.
#include <QFile>
#include <QMetaMethod>
#include <gtest/gtest.h>

#include "LayoutHost.h"
#include "sorvel/app/Trycal.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/component/Sorvelabout.h"
#include "sorvel/core/Streaming.h"

using namespace Sorvel;

namespace {

// Swaps the class on the first line for TLayoutHost, so "object F: TForm1" becomes "object F:
// TLayoutHost"; the rest stays. Text already naming the host is unchanged, so written output can
// pass through again. A newline is required: without one, substr throws std::out_of_range.
String AsHost(String Text)
{
    const size_t Colon = Text.find(':'), End = Text.find('\n');
    return Text.substr(0, Colon) + ": TLayoutHost" + Text.substr(End);
}

// A failed open is recorded but does not stop here; the empty string returned then makes AsHost
// throw.
String Resource(const char* Path)
{
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    return File.readAll().toStdString();
}

// The member initializer creates the form before the constructor body reads into it.
struct Read {
    std::unique_ptr<TLayoutHost> Form{new TLayoutHost(Application)};
    explicit Read(const String& Text) { ReadComponent(Form.get(), AsHost(Text)); }
};

class LayoutRoundTrip : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { RegisterSorvelComponents(); }
};

// Compares the second writing with the first, not with the stored file, whose layout may differ. A
// value the writer drops would be missing from both texts, so sizes and fonts are also compared on
// the forms themselves.
TEST_P(LayoutRoundTrip, WrittenFormReadsBackTheSame)
{
    Read First(Resource(GetParam()));
    const String Written = WriteComponent(First.Form.get());
    Read Second(Written);
    EXPECT_EQ(WriteComponent(Second.Form.get()), Written);
    EXPECT_EQ(Second.Form->ClientWidth(), First.Form->ClientWidth());
    EXPECT_EQ(Second.Form->ClientHeight(), First.Form->ClientHeight());
    for (int i = 0; i < First.Form->ComponentCount(); ++i) {
        auto* A = qobject_cast<TControl*>(First.Form->Components(i));
        if (!A) continue;
        auto* B = qobject_cast<TControl*>(Second.Form->FindComponent(A->Name()));
        // Must be an ASSERT, since B is dereferenced next.
        ASSERT_TRUE(B) << A->Name();
        EXPECT_EQ(B->Font()->Height(), A->Font()->Height()) << A->Name();
        EXPECT_EQ(B->Font()->Style(), A->Font()->Style()) << A->Name();
        EXPECT_EQ(B->Width(), A->Width()) << A->Name();
    }
}

// The host is generated from the form classes' declarations; their metaobjects say what it
// must hold.
TEST(LayoutHost, HoldsEveryHandlerOfTheFormClasses)
{
    const QMetaObject& Host = TLayoutHost::staticMetaObject;
    int Handlers = 0;
    for (const QMetaObject* Meta :
         {&TSorvelBox::staticMetaObject, &TAboutBox::staticMetaObject, &TForm1::staticMetaObject})
        for (int i = Meta->methodOffset(); i < Meta->methodCount(); ++i) {
            const QMetaMethod M = Meta->method(i);
            // Only methods taking a single TObject* count as handlers.
            if (M.parameterCount() != 1 || M.parameterMetaType(0) != QMetaType::fromType<TObject*>()) continue;
            ++Handlers;
            EXPECT_GE(Host.indexOfMethod(M.methodSignature().constData()), 0) << M.methodSignature().toStdString();
        }
    // Without this, a filter matching nothing would pass.
    EXPECT_GT(Handlers, 0);
}

INSTANTIATE_TEST_SUITE_P(StoredLayouts, LayoutRoundTrip,
                         testing::Values(":/layouts/Sorvel.lyt", ":/layouts/Sorvelabout.lyt", ":/layouts/Trycal.lyt"));

}  // namespace
