#pragma once
// What was measured or laid out in a font, kept for the process: the dialogs of a program show
// the same texts in the same fonts each time they are made.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>

namespace Sorvel {

// The cache of Values by Key (a font, a text and what else the value depends on), one for each
// pair of types. Emptied when fonts are added and before the application that made its fonts
// goes, and when it holds Limit values and another is put in. Never freed: it may outlive the
// statics when the application is freed at exit.
template <class Key, class Value, qsizetype Limit> class TFontCache {
public:
    static const Value* Find(const Key& K)
    {
        const QHash<Key, Value>& Items = Current();
        const auto It = Items.constFind(K);
        return It == Items.constEnd() ? nullptr : &*It;
    }
    static const Value& Insert(Key K, Value V)
    {
        QHash<Key, Value>& Items = Current();
        if (Items.size() >= Limit) Items.clear();
        return *Items.insert(std::move(K), std::move(V));
    }

private:
    static QHash<Key, Value>& Current()
    {
        static auto& Items = *new QHash<Key, Value>;
        static auto& Watched = *new QPointer<QCoreApplication>;
        if (Watched != QCoreApplication::instance()) {
            Items.clear();
            Watched = QCoreApplication::instance();
            QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, qApp, [] { Items.clear(); });
            qAddPostRoutine([] { Items.clear(); });
        }
        return Items;
    }
};

}  // namespace Sorvel
