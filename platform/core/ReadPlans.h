#pragma once
// What the reader keeps of a layout read for the process, so that later reads of it skip the
// lookups the first one made.
#include <QMetaObject>
#include <QMetaProperty>
#include <optional>
#include <vector>

#include "sorvel/core/PropertyValues.h"
#include "sorvel/layout/LayoutTree.h"

namespace Sorvel {

// What the first read of a layout kept for the process found, for every later read of it: each
// object's class and field, and each property's path and value. A read visits the tree in the
// same order each time, so the plans are kept in that order; one made for another node or
// another class is made anew.
struct TNodePlan {
    const TLayoutObject* Node = nullptr;
    const QMetaObject* Root = nullptr;
    const QMetaObject* Class = nullptr;
    std::optional<QMetaProperty> Field;  // the root's published field that points to the object
};

struct TPathStep {
    const QMetaObject* Class;  // of the object the property is read from
    QMetaProperty Prop;
};

struct TPropertyPlan {
    const TLayoutProperty* Property = nullptr;
    std::vector<TPathStep> Path;  // the sub-objects on the way: Font for Font.Name
    const QMetaObject* Class = nullptr;
    QMetaProperty Prop;
    bool Prepared = false;
    TPreparedValue Value;
};

struct TLayoutPlans {
    std::vector<TNodePlan> Nodes;
    std::vector<TPropertyPlan> Properties;
    bool NamesDistinct = false;  // a read succeeded: no two objects of the tree share a name
    bool InUse = false;          // a read of the tree is running: one inside it goes without plans
};

struct TKeptLayout {
    TLayoutObject Tree;
    TLayoutPlans Plans;
};

}  // namespace Sorvel
