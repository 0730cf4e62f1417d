// The direct setter call against the Qt in use, and the fallback it takes on a Qt that lays
// QMetaObject out otherwise.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <memory>

#include "sorvel/core/MetaCall.h"
#include "tests/core/TestComponents.h"

using namespace Sorvel;

namespace {

TEST(MetaCall, QtLaysOutQMetaObjectAsTheDirectCallExpects)
{
    EXPECT_TRUE(DirectCallsMatchThisQt())
        << "Qt " << qVersion()
        << " lays out QMetaObject::d otherwise than platform/core/MetaCall.cpp expects (Qt 6.4: "
           "d.static_metacall, called with the property's index in its declaring class). Every "
           "setter now goes through the object's qt_metacall: the same results, slower. Mend Direct() "
           "for this Qt's QMetaObject::Data (qobjectdefs.h), or leave the fallback.";
}

// Every property of every object, as text where Qt can convert it, by the object's name.
std::map<String, std::map<String, QString>> Values(TComponent* Root)
{
    // Keyed by object name, then property name, so two trees built apart can be compared with ==.
    // Objects sharing a name would share one entry.
    std::map<String, std::map<String, QString>> Out;
    // Root comes first, then the components it owns directly; what those own in turn is not
    // visited.
    std::vector<QObject*> Objects{Root};
    for (int i = 0; i < Root->ComponentCount(); ++i) Objects.push_back(Root->Components(i));
    for (QObject* Object : Objects) {
        const QMetaObject* Meta = Object->metaObject();
        for (int i = 0; i < Meta->propertyCount(); ++i) {
            const QMetaProperty Prop = Meta->property(i);
            const QVariant Value = Prop.read(Object);
            // A pointer differs from tree to tree, so the name of the object it points to stands
            // for it, and "-" for null.
            QString Text = IsObjectPointer(Prop.metaType())
                               ? (PointerValue(Value) ? PointerValue(Value)->objectName() : "-")
                               : Value.toString();
            // A valid value with no text is written as a number; an empty string thus reads "0",
            // alike in both trees.
            if (Text.isEmpty() && Value.isValid()) Text = QString::number(Value.toLongLong());
            Out[Object->objectName().toStdString()][Prop.name()] = Text;
        }
    }
    return Out;
}

TEST(MetaCall, TheFallbackReadsALayoutAsTheDirectCallDoes)
{
    RegisterTestClasses();
    auto Direct = std::make_unique<TTestRoot>();
    ReadComponent(Direct.get(), Fixture("form.lyt"));

    // Holds for every read until it is switched back below. The checks in between are EXPECTs, as
    // a failed ASSERT would return with the fallback still forced.
    ForceCallsThroughObject(true);
    EXPECT_FALSE(DirectPropertyCalls());
    auto Fallback = std::make_unique<TTestRoot>();
    ReadComponent(Fallback.get(), Fixture("form.lyt"));
    // A setter's refusal still reaches the reader's caller.
    auto Refusing = std::make_unique<TTestRoot>();
    EXPECT_THROW(ReadComponent(Refusing.get(), "object Root1: TTestRoot\n  Hint = 'refuse'\nend\n"), Exception);
    ForceCallsThroughObject(false);

    // Two trees that read nothing would also compare equal, so one known value is checked first.
    ASSERT_EQ(Values(Direct.get())["Root1"]["Left"], "205");
    EXPECT_EQ(Values(Fallback.get()), Values(Direct.get()));
    // Values compares names only; this checks that Buddy points into its own tree.
    EXPECT_EQ(Fallback->Item1->Buddy, Fallback->Panel1) << "a reference, through ReadPointer";
    EXPECT_EQ(Fallback->Small, 4464);
}

}  // namespace
