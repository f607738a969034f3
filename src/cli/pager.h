#ifndef LEXORA_PAGER_H
#define LEXORA_PAGER_H

#include "fdoutput.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

/**
 * Output to the terminal through a pager. With Auto the output is held back until
 * it fills the screen: then the pager starts and gets all of it; output that ends
 * first, or input that stalls first, goes to the terminal directly. A pager that
 * cannot be started is reported and the output written directly.
 */
class Pager : public OutputStream
{
public:
    enum class Mode {
        Auto,
        Always,
    };

    /// @p rows and @p columns are the terminal's size, for Auto.
    Pager(Mode mode, int rows, int columns);
    ~Pager() override;

    /// The command to run: $LEXORA_PAGER, else $PAGER, else "less -RFX".
    static QString command();
    /// The program and its arguments; through /bin/sh -c when the command uses the shell's syntax.
    static QStringList commandArguments(const QString &command);

    void write(QByteArrayView data) override;
    void flush() override;
    void idle() override;
    void message(QByteArrayView text) override;

    /// Sends what is still held back, then closes the pager's input and waits for it to quit.
    void finish();

private:
    enum class State {
        Holding,
        Direct,
        Paging,
    };

    void countRows(QByteArrayView data);
    void decide(bool page);
    bool start();

    Mode m_mode;
    int m_rows;
    int m_columns;
    State m_state = State::Holding;
    // What is held back, in order: (file descriptor, bytes).
    std::vector<std::pair<int, QByteArray>> m_held;
    int m_rowsHeld = 0;
    int m_column = 0;
    int m_escape = 0; // 1 after ESC, 2 inside a control sequence
    pid_t m_pid = -1;
    std::unique_ptr<FdOutput> m_out;
};

#endif
