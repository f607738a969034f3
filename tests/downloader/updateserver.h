#ifndef LEXORA_TESTS_UPDATESERVER_H
#define LEXORA_TESTS_UPDATESERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

/**
 * A small HTTPS server on 127.0.0.1 for the downloader tests. It makes its own
 * self-signed certificate (for the IP address 127.0.0.1) with the openssl
 * command, answers GET requests from a table of paths, one request per
 * connection, and records the paths it was asked for.
 *
 * The same table is also served over plain HTTP on a second port, for
 * processes that cannot be told to trust the certificate.
 */
class UpdateServer : public QObject
{
    Q_OBJECT

public:
    /// How the body goes out: whole with its length, or as a hostile or broken server sends it.
    enum class Delivery {
        Complete,
        WithoutLength, // no Content-Length; the connection closes after the body, so a cut body looks whole
        Silent, // the request is read and never answered
        Endless, // the body followed by filler for as long as the client reads
        Dripping, // the body one byte every 100 ms
    };

    struct Response {
        int status = 404;
        QByteArray body;
        QByteArray extraHeaders; // complete header lines, each ending in "\r\n"
        Delivery delivery = Delivery::Complete;
    };

    UpdateServer();

    /// Makes the certificate and starts listening; on failure errorString() says why.
    bool start();
    QString errorString() const
    {
        return m_error;
    }

    /// "https://127.0.0.1:<port>"
    QString origin() const;
    /// "http://127.0.0.1:<other port>"
    QString plainOrigin() const;
    QSslCertificate certificate() const
    {
        return m_certificate;
    }
    /// The certificate as a PEM file, for processes that are told to trust it.
    QString certificateFile() const
    {
        return m_dir.filePath(QStringLiteral("certificate.pem"));
    }

    void setResponse(const QByteArray &path, const Response &response);
    void setResponse(const QByteArray &path, int status, const QByteArray &body, const QByteArray &extraHeaders = QByteArray());
    void setResponse(const QByteArray &path, int status, const QByteArray &body, Delivery delivery);
    /// What paths not in the table get; a 404 by default.
    void setFallback(const Response &response);
    /// Forgets the table, the fallback and the recorded requests.
    void reset();

    /// The request targets (path and query, as sent) in the order they arrived.
    QStringList requests() const
    {
        return m_requests;
    }

private:
    void accept(QTcpServer *server);
    void serve(QTcpSocket *socket);
    void stream(QTcpSocket *socket, const QByteArray &body, bool endless);

    QTemporaryDir m_dir;
    QSslServer m_server;
    QTcpServer m_plainServer;
    QSslCertificate m_certificate;
    QHash<QByteArray, Response> m_responses;
    Response m_fallback;
    QStringList m_requests;
    QString m_error;
};

#endif
