#ifndef LEXORA_OUTPUTFILE_H
#define LEXORA_OUTPUTFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

/**
 * The file named by -o. A regular file (or a new one) is written as a temporary
 * file in the same folder and renamed into place once complete, so that a failed
 * run leaves the old file as it was; a symbolic link is followed and stays. A
 * device, FIFO or socket is written directly and never removed. An output that is
 * also one of the inputs (the same device and inode, standard input included) is refused.
 */
class OutputFile
{
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    /// Prepares @p path for writing; false with @p error set ("it is also an input", the system's reason).
    bool open(const QString &path, const QStringList &inputs, QString &error);

    /// The descriptor to write to.
    int fd() const;

    /// Closes the output and puts the temporary file in place; false with the system's reason.
    bool commit(QString &error);
    /// Removes the temporary file, if there is one; the path itself is left alone.
    void discard();

private:
    int m_fd = -1;
    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    unsigned m_mode = 0;
};

#endif
