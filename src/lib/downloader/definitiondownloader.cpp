#include "definitiondownloader.h"
#include "definition.h"
#include "definition_p.h"
#include "definitionfilecheck_p.h"
#include "lexora_logging.h"
#include "lexora_version.h"
#include "repository.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace Lexora
{
namespace
{
// The build-time default, unless the environment names another server.
QString updateServerBaseUrl()
{
    QString base = qEnvironmentVariable("LEXORA_UPDATE_URL");
    if (base.isEmpty()) {
        base = QStringLiteral(LEXORA_DEFAULT_UPDATE_URL);
    }
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base;
}

// The last segment of the URL's path, fully decoded. Splitting before decoding
// keeps an encoded "/" inside the name, where isPlainXmlFileName() rejects it.
QString lastPathSegment(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return QUrl::fromPercentEncoding(segment.toUtf8());
}

// The name comes from the update list, so it must not be able to point
// anywhere but into the download location, nor at a file a scan would skip.
bool isPlainXmlFileName(const QString &name)
{
    return !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar::Null) && name.size() > 4 && name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

// Certificates of further authorities to trust for the update server (a mirror behind a
// private certificate authority), from the PEM file LEXORA_UPDATE_CA_FILE names.
QList<QSslCertificate> extraCaCertificates()
{
    const QString path = qEnvironmentVariable("LEXORA_UPDATE_CA_FILE");
    if (path.isEmpty()) {
        return {};
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty()) {
        qCWarning(Log) << "No certificate in LEXORA_UPDATE_CA_FILE" << path;
    }
    return certificates;
}

// Limits that no real list or definition comes near.
constexpr qint64 MaximumListSize = qint64(16) << 20;
constexpr qint64 MaximumDefinitionSize = qint64(8) << 20;
constexpr int DefaultTransferTimeout = 30000;
const char *const TooLargeProperty = "lexoraTooLarge";
const char *const TooSlowProperty = "lexoraTooSlow";
// A transfer that keeps trickling in is not waited for forever either.
constexpr int WholeTransferFactor = 10;
}

// An update list entry whose definition is being downloaded.
struct ListEntry {
    QString name;
    QString version;
};

class DefinitionDownloaderData
{
public:
    QNetworkReply *get(QNetworkRequest request, qint64 maximumSize);
    QString failureReason(const QNetworkReply *reply, qint64 maximumSize) const;
    void listFinished(QNetworkReply *reply);
    bool readEntry(const QXmlStreamAttributes &attributes);
    bool downloadDefinition(QUrl url, const ListEntry &entry);
    void definitionFinished(QNetworkReply *reply, const ListEntry &entry);
    void saveDefinition(QNetworkReply *reply, const ListEntry &entry);
    void fail(const QString &message);
    void checkDone();

    DefinitionDownloader *owner = nullptr;
    Repository *repository = nullptr;
    QNetworkAccessManager *networkAccessManager = nullptr;
    QString downloadLocation;
    int pendingDownloads = 0;
    bool needsReload = false;
    int transferTimeout = DefaultTransferTimeout;
    QList<QSslCertificate> caCertificates = extraCaCertificates();
};

// Every request: a transfer that stalls is aborted by the network access manager, and one that
// grows past its limit is aborted here, so a hostile or broken server can neither hang a run
// nor fill the memory.
QNetworkReply *DefinitionDownloaderData::get(QNetworkRequest request, qint64 maximumSize)
{
    request.setTransferTimeout(transferTimeout);
    if (!caCertificates.isEmpty()) {
        QSslConfiguration configuration = request.sslConfiguration();
        configuration.addCaCertificates(caCertificates);
        request.setSslConfiguration(configuration);
    }
    QNetworkReply *reply = networkAccessManager->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maximumSize](qint64 received, qint64 total) {
        if ((received > maximumSize || total > maximumSize) && !reply->property(TooLargeProperty).toBool()) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    });
    QTimer::singleShot(transferTimeout * WholeTransferFactor, reply, [reply] {
        if (reply->isRunning()) {
            reply->setProperty(TooSlowProperty, true);
            reply->abort();
        }
    });
    return reply;
}

// Why a transfer failed, in words: the limits of get() first, then the network's own reason.
QString DefinitionDownloaderData::failureReason(const QNetworkReply *reply, qint64 maximumSize) const
{
    if (reply->property(TooLargeProperty).toBool()) {
        return QObject::tr("it is larger than %1 MB").arg(maximumSize >> 20);
    }
    if (reply->property(TooSlowProperty).toBool()) {
        return QObject::tr("it took longer than %1 s").arg(transferTimeout * WholeTransferFactor / 1000.0);
    }
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // The only other abort is the network access manager's transfer timeout.
        return QObject::tr("no data arrived for %1 s").arg(transferTimeout / 1000.0);
    }
    return reply->errorString();
}

void DefinitionDownloaderData::listFinished(QNetworkReply *reply)
{
    const QString listUrl = reply->url().toDisplayString();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(Log) << "Failed to fetch the definition update list:" << reply->error();
        fail(QObject::tr("Could not fetch the list of syntax definition updates from %1: %2").arg(listUrl, failureReason(reply, MaximumListSize)));
        Q_EMIT owner->done();
        return;
    }

    // Every "Definition" element is an entry, however deep; reading stops at the first XML error,
    // which makes the list a failure (an error page of a captive portal is no list).
    QXmlStreamReader reader(reply);
    bool failed = false;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (!rootSeen) {
            rootSeen = true;
            if (reader.name().compare(u"html", Qt::CaseInsensitive) == 0) {
                reader.raiseError(QStringLiteral("an HTML page, not an update list"));
                break;
            }
        }
        if (reader.name() == u"Definition") {
            failed = !readEntry(reader.attributes()) || failed;
        }
    }
    if (reader.hasError() || !rootSeen) {
        fail(QObject::tr("The list of syntax definition updates from %1 is not readable: %2")
                 .arg(listUrl, reader.hasError() ? reader.errorString() : QObject::tr("it is empty")));
        failed = true;
    }

    if (pendingDownloads == 0 && !failed) {
        Q_EMIT owner->informationMessage(QObject::tr("All syntax definitions are up-to-date."));
    }
    checkDone();
}

bool DefinitionDownloaderData::readEntry(const QXmlStreamAttributes &attributes)
{
    const ListEntry entry{attributes.value(QLatin1String("name")).toString(), attributes.value(QLatin1String("version")).toString()};
    if (entry.name.isEmpty()) {
        return true;
    }
    const Definition local = repository->definitionForName(entry.name);
    if (local.isValid() && QStringView(entry.version).toFloat() <= float(local.version())) {
        return true;
    }

    // Announced only when there is something to fetch from a usable address.
    QUrl url(attributes.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("http")) {
        url.setScheme(QStringLiteral("https"));
    }
    if (!url.isValid() || url.isRelative()) {
        fail(QObject::tr("The update list gives no valid address for '%1'").arg(entry.name));
        return false;
    }
    if (url.scheme() != QLatin1String("https")) {
        // Other schemes (file:, qrc:, data:) would copy things that never came from the update server.
        fail(QObject::tr("Not downloading '%1' from %2: only https is used").arg(entry.name, url.toDisplayString()));
        return false;
    }
    if (local.isValid()) {
        Q_EMIT owner->informationMessage(QObject::tr("Updating syntax definition for '%1' to version %2…", "@info").arg(entry.name, entry.version));
    } else {
        Q_EMIT owner->informationMessage(QObject::tr("Downloading new syntax definition for '%1'…", "@info").arg(entry.name));
    }
    return downloadDefinition(url, entry);
}

bool DefinitionDownloaderData::downloadDefinition(QUrl url, const ListEntry &entry)
{
    if (url.scheme() == QLatin1String("http")) {
        url.setScheme(QStringLiteral("https"));
    }
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        fail(QObject::tr("Not downloading '%1' from %2: only https is used").arg(entry.name, url.toDisplayString()));
        return false;
    }

    QNetworkReply *reply = get(QNetworkRequest(url), MaximumDefinitionSize);
    QObject::connect(reply, &QNetworkReply::finished, owner, [this, reply, entry] {
        definitionFinished(reply, entry);
    });
    ++pendingDownloads;
    needsReload = true;
    return true;
}

void DefinitionDownloaderData::definitionFinished(QNetworkReply *reply, const ListEntry &entry)
{
    --pendingDownloads;
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(Log) << "Failed to download definition file" << reply->url() << reply->error();
        fail(QObject::tr("Could not download '%1' from %2: %3").arg(entry.name, reply->url().toDisplayString(), failureReason(reply, MaximumDefinitionSize)));
    } else {
        // The network access manager follows redirects to the same or a safer scheme
        // itself (and refuses https to http); a reply that still names a target is
        // followed here, with the same rules as any other download.
        const QUrl redirectTarget = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!redirectTarget.isEmpty()) {
            downloadDefinition(reply->url().resolved(redirectTarget), entry);
        } else {
            saveDefinition(reply, entry);
        }
    }
    checkDone();
}

void DefinitionDownloaderData::saveDefinition(QNetworkReply *reply, const ListEntry &entry)
{
    const QString source = reply->url().toDisplayString();
    const QString fileName = lastPathSegment(reply->url());
    if (!isPlainXmlFileName(fileName)) {
        qCWarning(Log) << "Not saving the definition from" << reply->url() << "because its file name is not a plain .xml file name:" << fileName;
        fail(QObject::tr("Not saving '%1' from %2: \"%3\" is not a plain .xml file name").arg(entry.name, source, fileName));
        return;
    }

    // Only the whole definition the list announced may replace a file: a broken, cut or
    // different download must not take the place of a definition that works.
    const QByteArray content = reply->readAll();
    const DefinitionFileCheck downloaded = DefinitionFileCheck::check(content, source);
    if (!downloaded.isDefinition) {
        qCWarning(Log) << "Discarding the download from" << reply->url() << "because it is not a syntax definition:" << downloaded.problem;
        fail(QObject::tr("Not using the download of '%1' from %2: it is not a syntax definition (%3)").arg(entry.name, source, downloaded.problem));
        return;
    }
    if (!downloaded.isAnnounced(entry.name, entry.version)) {
        fail(QObject::tr("Not using the download of '%1' from %2: it holds '%3' version %4, but the update list announced '%1' version %5")
                 .arg(entry.name, source, downloaded.name, downloaded.versionText, entry.version));
        return;
    }

    // The file name comes from the URL, not from the entry: never let it replace a file that holds
    // another definition (or anything that is not one).
    const QString target = downloadLocation + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target)) {
        DefinitionData existing;
        const bool holdsDefinition = existing.readHeaderFromFile(target) && !existing.name.isEmpty();
        if (!holdsDefinition || existing.name.compare(downloaded.name, Qt::CaseInsensitive) != 0) {
            fail(QObject::tr("Not replacing %1 with '%2': it holds %3")
                     .arg(target, downloaded.name, holdsDefinition ? QObject::tr("the syntax definition '%1'").arg(existing.name) : QObject::tr("no syntax definition")));
            return;
        }
    }

    // QSaveFile replaces the target only after everything was written, so a
    // failed write leaves an existing definition as it was.
    QDir().mkpath(downloadLocation);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(Log) << "Failed to open" << file.fileName() << file.error();
        fail(QObject::tr("Could not write %1: %2").arg(target, file.errorString()));
        return;
    }
    file.write(content);
    if (!file.commit()) {
        qCWarning(Log) << "Failed to write" << file.fileName() << file.error();
        fail(QObject::tr("Could not write %1: %2").arg(target, file.errorString()));
    }
}

void DefinitionDownloaderData::fail(const QString &message)
{
    Q_EMIT owner->errorMessage(message);
}

void DefinitionDownloaderData::checkDone()
{
    if (pendingDownloads != 0) {
        return;
    }
    if (needsReload) {
        repository->reload();
    }
    QTimer::singleShot(0, owner, &DefinitionDownloader::done);
}

DefinitionDownloader::DefinitionDownloader(Repository *repo, QObject *parent)
    : QObject(parent)
    , d(new DefinitionDownloaderData)
{
    d->owner = this;
    d->repository = repo;
    d->networkAccessManager = new QNetworkAccessManager(this);
    d->downloadLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexora/syntax");
    QDir().mkpath(d->downloadLocation);
}

DefinitionDownloader::~DefinitionDownloader() = default;

void DefinitionDownloader::setTransferTimeout(int milliseconds)
{
    d->transferTimeout = milliseconds;
}

int DefinitionDownloader::transferTimeout() const
{
    return d->transferTimeout;
}

void DefinitionDownloader::start()
{
    const QString url = updateServerBaseUrl() + QStringLiteral("/syntax/update-") + QString::number(LEXORA_VERSION_MAJOR) + QLatin1Char('.')
        + QString::number(LEXORA_VERSION_MINOR) + QStringLiteral(".xml");
    QUrl listUrl(url, QUrl::TolerantMode);
    // The list decides what is downloaded: it comes over https like the definitions.
    if (listUrl.scheme() == QLatin1String("http")) {
        listUrl.setScheme(QStringLiteral("https"));
    }
    QNetworkRequest request(listUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply *reply = d->get(request, MaximumListSize);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        d->listFinished(reply);
    });
}
}
