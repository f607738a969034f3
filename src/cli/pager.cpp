/*
 * Holds output in memory until it is clear whether it fits the screen, then sends it to a spawned
 * pager through a pipe or straight to standard output. write() collects and counts rows, decide()
 * leaves the holding state for good and replays what was held, and later writes pass directly on.
 * finish() settles what is still held, closes the pipe and waits for the pager; the destructor
 * calls it too. The pager's process and pipe are also kept in file-level variables for the signal
 * handler, which cannot reach the object, so one pager can run at a time.
 */
#include "pager.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
// The pager still running, for the signal handler: it waits for the pager to quit before the
// command dies, so that the shell does not take the terminal back from under it.
volatile sig_atomic_t runningPagerPid = -1;
volatile sig_atomic_t runningPagerFd = -1;
const int forwardedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void waitForPager()
{
    // The pager sees the end of its input only when the pipe is closed, so this has to come before
    // the wait, which could otherwise last forever.
    if (runningPagerFd >= 0) {
        ::close(runningPagerFd);
        runningPagerFd = -1;
    }
    if (runningPagerPid > 0) {
        // A signal that interrupts the wait is no reason to leave the pager behind, so the wait
        // starts again.
        while (waitpid(pid_t(runningPagerPid), nullptr, 0) < 0 && errno == EINTR) {
        }
        runningPagerPid = -1;
    }
}

void onSignal(int signalNumber)
{
    waitForPager();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void setSignalHandlers(void (*handler)(int))
{
    for (const int signalNumber : forwardedSignals) {
        std::signal(signalNumber, handler);
    }
}

void reportStartFailure(const QString &command, int error)
{
    const QString text = QStringLiteral("lexora: cannot start the pager \"%1\": %2; writing directly\n").arg(command, QString::fromLocal8Bit(std::strerror(error)));
    FdOutput::writeAll(STDERR_FILENO, text.toLocal8Bit());
}
}

Pager::Pager(Mode mode, int rows, int columns)
    : m_mode(mode)
    , m_rows(std::max(rows, 1))
    , m_columns(std::max(columns, 1))
{
}

Pager::~Pager()
{
    finish();
}

QString Pager::command()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A variable that is unset or holds only blanks passes the choice on to the next one.
    for (const char *name : {"LEXORA_PAGER", "PAGER"}) {
        const QString value = environment.value(QLatin1String(name)).trimmed();
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QStringLiteral("less -RFX");
}

QStringList Pager::commandArguments(const QString &command)
{
    // Quotes, variables, pipes and the like need a shell. "less -R" has none of them and becomes
    // the two words "less" and "-R", run without one.
    static const QLatin1String shellSyntax("|&;<>()$`\\\"'*?[#~{}");
    for (const QChar c : command) {
        if (shellSyntax.contains(c)) {
            return {QStringLiteral("/bin/sh"), QStringLiteral("-c"), command};
        }
    }
    return command.split(QRegularExpression(QStringLiteral("[ \t\n]+")), Qt::SkipEmptyParts);
}

void Pager::countRows(QByteArrayView data)
{
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        // The escape state is a member because a sequence may be cut between two writes. The bytes
        // of a colour such as ESC [31m take no column.
        if (m_escape == 1) {
            m_escape = byte == '[' ? 2 : 0;
            continue;
        }
        if (m_escape == 2) {
            // A byte from 0x40 to 0x7e ends a control sequence; the parameters before it lie below
            // that range.
            if (byte >= 0x40 && byte <= 0x7e) {
                m_escape = 0;
            }
            continue;
        }
        // Bytes that continue a UTF-8 character are not counted, so "é" (0xc3 0xa9) takes one
        // column.
        if (byte == 0x1b) {
            m_escape = 1;
        } else if (byte == '\n') {
            ++m_rowsHeld;
            m_column = 0;
        } else if ((byte & 0xc0) != 0x80) {
            // The terminal wraps a line that is wider than the screen.
            if (++m_column > m_columns) {
                // On 80 columns the 81st character opens a new row and is its first; a line of
                // exactly 80 adds no row until its line feed.
                ++m_rowsHeld;
                m_column = 1;
            }
        }
    }
}

void Pager::write(QByteArrayView data)
{
    if (error()) {
        return;
    }
    if (m_state == State::Holding && m_mode == Mode::Always) {
        decide(true);
    }
    if (m_state != State::Holding) {
        m_out->write(data);
        setError(m_out->error());
        return;
    }
    // Writes in a row share one entry; a message in between makes the next write open a new one,
    // which keeps the order.
    if (m_held.empty() || m_held.back().first != STDOUT_FILENO) {
        m_held.emplace_back(STDOUT_FILENO, QByteArray());
    }
    m_held.back().second.append(data.data(), data.size());
    countRows(data);
    // The last row is the shell's prompt.
    if (m_rowsHeld >= m_rows) {
        // On 24 rows the pager starts with the 24th row held, while 23 rows still fit above the
        // prompt.
        decide(true);
    }
}

void Pager::decide(bool page)
{
    // A pager that does not start leads to Direct as well, so m_out is set for the replay either
    // way.
    m_state = page && start() ? State::Paging : State::Direct;
    if (m_state == State::Direct) {
        m_out = std::make_unique<FdOutput>(STDOUT_FILENO);
    }
    for (const auto &[fd, bytes] : m_held) {
        if (fd == STDOUT_FILENO) {
            m_out->write(bytes);
        } else {
            // Earlier output has to leave the buffer first, or the message would overtake it.
            m_out->flush();
            FdOutput::writeAll(fd, bytes);
        }
    }
    m_held.clear();
    setError(m_out->error());
}

bool Pager::start()
{
    const QString pagerCommand = command();
    const QStringList arguments = commandArguments(pagerCommand);
    if (arguments.isEmpty()) {
        return false;
    }
    int fds[2];
    // Close-on-exec keeps the write end out of the pager; with a copy of its own it would never
    // see the end of its input.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        reportStartFailure(pagerCommand, errno);
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made by dup2 does not carry the close-on-exec flag, so the pager keeps it as
    // standard input.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The command ignores SIGPIPE; the pager must not inherit that.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // less needs -R for the colours; give it the usual options unless the user chose their own, as git does.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("LESS"))) {
        environment.insert(QStringLiteral("LESS"), QStringLiteral("FRX"));
    }
    if (!environment.contains(QStringLiteral("LV"))) {
        environment.insert(QStringLiteral("LV"), QStringLiteral("-c"));
    }
    // argv and envp point into these byte arrays, so all strings are stored before the first
    // pointer is taken, and they must live until the spawn is done.
    std::vector<QByteArray> storage;
    for (const QString &argument : arguments) {
        storage.push_back(argument.toLocal8Bit());
    }
    const qsizetype argumentCount = qsizetype(storage.size());
    for (const QString &entry : environment.toStringList()) {
        storage.push_back(entry.toLocal8Bit());
    }
    std::vector<char *> argv;
    std::vector<char *> envp;
    for (qsizetype i = 0; i < qsizetype(storage.size()); ++i) {
        (i < argumentCount ? argv : envp).push_back(storage[std::size_t(i)].data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    pid_t pid = -1;
    // The program is searched for in PATH, and the error comes as the return value, not in errno.
    const int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[0]);
    // The command has given up its read end by now; while it held one, writing after the pager
    // quit would not fail with EPIPE.
    if (result != 0) {
        ::close(fds[1]);
        reportStartFailure(pagerCommand, result);
        return false;
    }
    m_pid = pid;
    m_out = std::make_unique<FdOutput>(fds[1]);
    // Both variables are set before the handlers are installed, so that onSignal() finds the pager
    // it has to wait for.
    runningPagerPid = pid;
    runningPagerFd = fds[1];
    setSignalHandlers(onSignal);
    return true;
}

void Pager::flush()
{
    // There is no output yet while text is held, and none any more once finish() has ended a
    // pager.
    if (m_out) {
        m_out->flush();
        setError(m_out->error());
    }
}

void Pager::idle()
{
    // Input that stalls is not paged (unless paging always): the text that came so far is shown at once.
    if (m_state == State::Holding) {
        decide(m_mode == Mode::Always);
    }
    flush();
}

void Pager::message(QByteArrayView text)
{
    if (m_state == State::Holding) {
        m_held.emplace_back(STDERR_FILENO, text.toByteArray());
        return;
    }
    flush();
    FdOutput::writeAll(STDERR_FILENO, text);
}

void Pager::finish()
{
    // Output that never filled the screen needs no pager; nor does a run in Always mode that wrote
    // nothing.
    if (m_state == State::Holding) {
        decide(false);
    }
    flush();
    if (m_state == State::Paging && m_pid > 0) {
        m_out.reset();
        waitForPager();
        // The handlers stay until the pager has quit, so a signal during the wait does not end the
        // command early. Resetting m_pid makes a second call, such as the destructor's, skip this.
        setSignalHandlers(SIG_DFL);
        m_pid = -1;
    }
}
