/*
 * Runs a small HTTP server twice on the loopback address, once over TLS with a certificate made at
 * startup and once in plain text, and answers requests from a table of prepared responses. Both
 * listeners feed the same accept and serve path, so they share the table, the fallback and the
 * request log. start() has to succeed before the origins carry a usable port. Responses can be set
 * or cleared between requests, because serve() looks them up when a request arrives. Slow or
 * never-ending bodies are handed to a timer that lives as long as the socket.
 */
#include "updateserver.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <memory>

UpdateServer::UpdateServer()
{
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        accept(&m_server);
    });
    connect(&m_plainServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
        accept(&m_plainServer);
    });
}

void UpdateServer::accept(QTcpServer *server)
{
    // Drains the whole queue, since several connections may be waiting by the time the signal is
    // handled.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            serve(socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have come in together with the end of the TLS handshake.
        serve(socket);
    }
}

bool UpdateServer::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString keyFile = m_dir.filePath(QStringLiteral("key.pem"));
    const QString certificateFile = m_dir.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"),
                   QStringLiteral("-x509"),
                   QStringLiteral("-newkey"),
                   QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"),
                   QStringLiteral("-nodes"),
                   QStringLiteral("-days"),
                   QStringLiteral("2"),
                   QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"),
                   keyFile,
                   QStringLiteral("-out"),
                   certificateFile});
    // waitForFinished() also returns false if openssl could not be started, so a missing program
    // ends up here as well. Its messages on stderr are part of readAll() because the channels are
    // merged.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl could not make a certificate: ") + openssl.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }

    QFile certIn(certificateFile);
    QFile keyIn(keyFile);
    if (!certIn.open(QIODevice::ReadOnly) || !keyIn.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read the certificate files");
        return false;
    }
    m_certificate = QSslCertificate(certIn.readAll(), QSsl::Pem);
    // The algorithm has to match the "ec" key requested above. No passphrase is needed because
    // -nodes leaves the key file unencrypted.
    const QSslKey key(keyIn.readAll(), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || key.isNull()) {
        m_error = QStringLiteral("cannot load the certificate or its key (is the TLS backend there?)");
        return false;
    }

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_certificate);
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    // No port is given, so the system picks a free one for each listener; origin() and
    // plainOrigin() read it back. The TLS settings must be in place before connections arrive.
    if (!m_server.listen(QHostAddress::LocalHost) || !m_plainServer.listen(QHostAddress::LocalHost)) {
        m_error = m_server.errorString() + QLatin1Char(' ') + m_plainServer.errorString();
        return false;
    }
    return true;
}

QString UpdateServer::origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort());
}

QString UpdateServer::plainOrigin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_plainServer.serverPort());
}

void UpdateServer::setResponse(const QByteArray &path, const Response &response)
{
    m_responses.insert(path, response);
}

void UpdateServer::setResponse(const QByteArray &path, int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    setResponse(path, Response{status, body, extraHeaders});
}

void UpdateServer::setResponse(const QByteArray &path, int status, const QByteArray &body, Delivery delivery)
{
    setResponse(path, Response{status, body, QByteArray(), delivery});
}

void UpdateServer::setFallback(const Response &response)
{
    m_fallback = response;
}

void UpdateServer::reset()
{
    // The listeners, their ports and the certificate stay as they are, so origins handed out
    // earlier remain valid.
    m_responses.clear();
    m_fallback = Response();
    m_requests.clear();
}

void UpdateServer::serve(QTcpSocket *socket)
{
    // One request per connection; the body of a GET is empty, so the head is all there is.
    if (socket->property("answered").toBool() || !socket->peek(1 << 16).contains("\r\n\r\n")) {
        return;
    }
    socket->setProperty("answered", true);
    const QByteArray requestLine = socket->readLine().trimmed();
    socket->readAll();
    const QList<QByteArray> parts = requestLine.split(' ');
    const QByteArray target = parts.size() >= 2 ? parts.at(1) : QByteArray();
    // Logged before the lookup, so unmatched and Silent requests are recorded too. For "GET /a?b=1
    // HTTP/1.1" the entry is "/a?b=1", and the table key must match that exactly, query included.
    m_requests << QString::fromLatin1(target);

    const Response response = m_responses.value(target, m_fallback);
    // The connection stays open without a single byte sent, leaving it to the client to give up.
    if (response.delivery == Delivery::Silent) {
        return;
    }
    const QByteArray reason = response.status == 200 ? "OK" : response.status == 302 ? "Found" : "Not Found";
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    reply += "Content-Type: application/xml\r\n";
    // In the other modes the client can tell the end of the body only from the connection closing.
    if (response.delivery == Delivery::Complete) {
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    reply += "Connection: close\r\n";
    // Inserted verbatim, so each extra header must bring its own "\r\n".
    reply += response.extraHeaders;
    reply += "\r\n";
    switch (response.delivery) {
    case Delivery::Complete:
    case Delivery::WithoutLength:
        socket->write(reply + response.body);
        // Closes only after the buffered reply has been written out.
        socket->disconnectFromHost();
        break;
    case Delivery::Endless:
        socket->write(reply + response.body);
        stream(socket, QByteArray(64 * 1024, ' '), true);
        break;
    case Delivery::Dripping:
        socket->write(reply);
        stream(socket, response.body, false);
        break;
    case Delivery::Silent:
        break;
    }
}

// Endless: another chunk of filler whenever the last one has gone out. Dripping: the next byte
// of the body every 100 ms, then the end of the connection.
void UpdateServer::stream(QTcpSocket *socket, const QByteArray &body, bool endless)
{
    // As a child of the socket, the timer is deleted with it and cannot fire on a dead connection.
    auto *timer = new QTimer(socket);
    if (endless) {
        // Only as fast as the client takes it: what TLS has encrypted and not sent counts too.
        connect(timer, &QTimer::timeout, socket, [socket, body] {
            const auto *tls = qobject_cast<QSslSocket *>(socket);
            const qint64 pending = socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
            // With 64 KiB chunks the limit is 256 KiB waiting. Without it, a slow client would
            // make the buffers grow without end.
            if (socket->state() == QAbstractSocket::ConnectedState && pending < 4 * body.size()) {
                socket->write(body);
            }
        });
        timer->start(1);
        return;
    }
    // Shared so that the count survives from one tick to the next; the lambda's own captures are
    // const.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, body, sent, timer] {
        // A 3-byte body goes out at about 100, 200 and 300 ms, and the tick at 400 ms closes the
        // connection. An empty body closes on the first tick.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(100);
}
