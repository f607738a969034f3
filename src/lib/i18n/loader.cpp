/*
 * Defers the first catalogue load to an event loop.
 */
#include "loader_p.h"
#include "translations_p.h"

#include <QTimerEvent>

namespace Lexora
{
Loader::Loader() = default;

void Loader::timerEvent(QTimerEvent *event)
{
    // Running timers have nonzero ids; 0 marks the posted event.
    if (event->timerId() != 0) {
        QObject::timerEvent(event);
        return;
    }
    Translations::load(Translations::LoadKind::FirstTime);
    deleteLater();
}
}
