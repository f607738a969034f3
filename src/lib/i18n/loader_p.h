#ifndef LEXORA_LOADER_P_H
#define LEXORA_LOADER_P_H

#include <QObject>

namespace Lexora
{
/**
 * Runs the first load of the translation catalogues on the application's
 * thread when the start-up routine ran on another one. It receives a single
 * posted QTimerEvent with id 0 and deletes itself afterwards.
 */
class Loader : public QObject
{
    Q_OBJECT
public:
    Loader();

protected:
    void timerEvent(QTimerEvent *event) override;
};
}

#endif
