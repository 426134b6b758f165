/*
 * Writes and resolves the dotted names a stored description uses for a component.
 * ComponentReference joins the owner's name and the component's own; FindComponentReference walks
 * From and its owners and follows the parts down through FindComponent.
 */
#include "platform/core/component_reference.h"

#include "platform/core/component.h"

#include <QStringList>

QString ComponentReference(const TComponent* Component) {
    if (!Component || Component->Name.isEmpty()) return QString();
    const TComponent* owner = Component->Owner();
    return owner && !owner->Name.isEmpty() ? owner->Name + QLatin1Char('.') + Component->Name : Component->Name;
}

TComponent* FindComponentReference(const TComponent* From, const QString& Reference) {
    const QStringList parts = Reference.split(QLatin1Char('.'));
    // An empty reference, or one with an empty part such as "Form1." or "a..b", names nothing.
    if (Reference.isEmpty() || parts.contains(QString())) return nullptr;
    for (const TComponent* level = From; level; level = level->Owner()) {
        TComponent* found = level->Name.compare(parts.first(), Qt::CaseInsensitive) == 0
                                ? const_cast<TComponent*>(level)
                                : level->FindComponent(parts.first());
        for (qsizetype i = 1; found && i < parts.size(); ++i) found = found->FindComponent(parts[i]);
        if (found) return found;
    }
    return nullptr;
}
