/*
 * Starts a child process on a pseudo-terminal and collects what it prints, keeping terminal output
 * and standard error apart. start() must succeed first; after that write() and waitFor() can
 * alternate, and finish() ends the input, drains the output and returns the result. Both waiting
 * methods pull data through readSome, which appends to m_result and sets a descriptor to -1 at its
 * end. The two descriptors being -1 is therefore the sign that the output is complete.
 */
#ifndef LEXORA_TESTS_TERMINALSESSION_H
#define LEXORA_TESTS_TERMINALSESSION_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <vector>

/**
 * Runs a program on a pseudo-terminal of a given size, as a user at a terminal runs it:
 * standard output is the terminal (raw, so that bytes arrive as written), standard error
 * a pipe of its own, standard input the terminal or, with a pipe, what the test writes.
 */
class TerminalSession
{
public:
    struct Result {
        // Stays -1 until finish() has seen a normal exit; a program ended by a signal also gives
        // -1.
        int exitCode = -1;
        QByteArray screen;
        QByteArray err;
    };

    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int columns, int rows, bool pipeInput = false)
    {
        // Owns the bytes that argv and envp point into, so it has to be filled completely before
        // the pointers are taken and must live until execve.
        std::vector<QByteArray> storage;
        storage.push_back(program.toLocal8Bit());
        for (const QString &argument : arguments) {
            storage.push_back(argument.toLocal8Bit());
        }
        const std::size_t argumentCount = storage.size();
        for (const QString &entry : environment.toStringList()) {
            storage.push_back(entry.toLocal8Bit());
        }
        std::vector<char *> argv;
        std::vector<char *> envp;
        // The first argumentCount entries are the program and its arguments, the rest is the
        // environment. With two arguments, entries 0 to 2 go to argv.
        for (std::size_t i = 0; i < storage.size(); ++i) {
            (i < argumentCount ? argv : envp).push_back(storage[i].data());
        }
        // execve finds the end of both arrays by a null pointer.
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        int errPipe[2];
        int inPipe[2] = {-1, -1};
        if (pipe(errPipe) != 0 || (pipeInput && pipe(inPipe) != 0)) {
            return false;
        }
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        // In the child the terminal is now standard input, output and error; the parent talks to
        // it through m_master.
        m_pid = forkpty(&m_master, nullptr, nullptr, &size);
        if (m_pid < 0) {
            return false;
        }
        if (m_pid == 0) {
            termios settings;
            if (tcgetattr(STDOUT_FILENO, &settings) == 0) {
                // Without raw mode the terminal would turn each "\n" in the output into "\r\n". It
                // is set before execve, so it covers the program's first byte.
                cfmakeraw(&settings);
                tcsetattr(STDOUT_FILENO, TCSANOW, &settings);
            }
            dup2(errPipe[1], STDERR_FILENO);
            if (pipeInput) {
                dup2(inPipe[0], STDIN_FILENO);
                // Were the child to keep this end, its own input would never reach end of file.
                close(inPipe[1]);
            }
            close(errPipe[0]);
            execve(argv[0], argv.data(), envp.data());
            // Reached only if execve failed. _exit skips the exit handlers and buffered output
            // copied from the parent; 127 is the shell's code for a command that was not found.
            _exit(127);
        }
        // While the parent holds the writing end, reading m_err never reports the end, and
        // finish() would run into its time limit.
        close(errPipe[1]);
        m_err = errPipe[0];
        if (pipeInput) {
            close(inPipe[0]);
            m_input = inPipe[1];
        }
        return true;
    }

    void write(const QByteArray &data)
    {
        // Without pipeInput, or after closeInput(), m_input is -1 and the data is dropped.
        if (m_input >= 0) {
            ::write(m_input, data.constData(), size_t(data.size()));
        }
    }

    void closeInput()
    {
        if (m_input >= 0) {
            close(m_input);
            m_input = -1;
        }
    }

    /// Reads the terminal until it shows @p text or @p milliseconds pass; true when it showed.
    bool waitFor(const QByteArray &text, int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        // Searches everything collected so far, so text that appeared before the call counts at
        // once. The loop also ends when both outputs are closed.
        while (!m_result.screen.contains(text) && timer.elapsed() < milliseconds && (m_master >= 0 || m_err >= 0)) {
            readSome(50);
        }
        return m_result.screen.contains(text);
    }

    /// Reads everything until the program and its children are done, then reaps it.
    Result finish(int milliseconds = 30000)
    {
        // A program that reads its input to the end would otherwise not finish.
        closeInput();
        QElapsedTimer timer;
        timer.start();
        while ((m_master >= 0 || m_err >= 0) && timer.elapsed() < milliseconds) {
            readSome(100);
        }
        if (m_master >= 0 || m_err >= 0) {
            // An output still open here means the time ran out; without the kill, waitpid could
            // block for good.
            kill(m_pid, SIGKILL);
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        closeAll();
        return m_result;
    }

    ~TerminalSession()
    {
        closeInput();
        // The test of m_pid matters: kill with -1 would signal every process the user may signal.
        if (m_pid > 0 && m_result.exitCode < 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        closeAll();
    }

private:
    void closeAll()
    {
        for (int *fd : {&m_master, &m_err}) {
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        }
    }

    void readSome(int timeout)
    {
        // poll skips negative descriptors and leaves their revents at 0, so a closed output needs
        // no special case.
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_err, POLLIN, 0}};
        if (poll(fds, 2, timeout) <= 0) {
            return;
        }
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            // A reference, so that setting fd to -1 below marks the member itself as closed.
            int &fd = i == 0 ? m_master : m_err;
            // A hang-up is read as well, because output may still be waiting and the read is what
            // detects the end.
            if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? m_result.screen : m_result.err).append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                // The terminal reads EIO once every program on it has closed it.
                close(fd);
                fd = -1;
            }
        }
    }

    pid_t m_pid = -1;
    int m_master = -1;
    int m_err = -1;
    int m_input = -1;
    Result m_result;
};

#endif
