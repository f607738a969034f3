#ifndef LEXORA_OUTPUTSTREAMDEVICE_H
#define LEXORA_OUTPUTSTREAMDEVICE_H

#include <QIODevice>

class OutputStream;

/// The command's output as a device for the library's renderers; opened for writing.
class OutputStreamDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit OutputStreamDevice(OutputStream &out);

    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    OutputStream &m_out;
};

#endif
