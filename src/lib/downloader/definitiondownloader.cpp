#include "definitiondownloader.h"
#include "definition.h"
#include "definitionfilecheck_p.h"
#include "lexora_logging.h"
#include "lexora_version.h"
#include "repository.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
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
}

class DefinitionDownloaderData
{
public:
    void listFinished(QNetworkReply *reply);
    void readEntry(const QXmlStreamAttributes &attributes);
    void downloadDefinition(QUrl url);
    void definitionFinished(QNetworkReply *reply);
    void saveDefinition(QNetworkReply *reply);
    void checkDone();

    DefinitionDownloader *owner = nullptr;
    Repository *repository = nullptr;
    QNetworkAccessManager *networkAccessManager = nullptr;
    QString downloadLocation;
    int pendingDownloads = 0;
    bool needsReload = false;
};

void DefinitionDownloaderData::listFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(Log) << "Failed to fetch the definition update list:" << reply->error();
        Q_EMIT owner->done();
        return;
    }

    // Every "Definition" element is an entry, however deep; reading stops at the first XML error.
    QXmlStreamReader reader(reply);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Definition") {
            readEntry(reader.attributes());
        }
    }

    if (pendingDownloads == 0) {
        Q_EMIT owner->informationMessage(QObject::tr("All syntax definitions are up-to-date."));
    }
    checkDone();
}

void DefinitionDownloaderData::readEntry(const QXmlStreamAttributes &attributes)
{
    const QString name = attributes.value(QLatin1String("name")).toString();
    if (name.isEmpty()) {
        return;
    }
    const QUrl url(attributes.value(QLatin1String("url")).toString(), QUrl::TolerantMode);

    const Definition local = repository->definitionForName(name);
    if (local.isValid()) {
        const auto version = attributes.value(QLatin1String("version"));
        if (version.toFloat() <= float(local.version())) {
            return;
        }
        Q_EMIT owner->informationMessage(QObject::tr("Updating syntax definition for '%1' to version %2…", "@info").arg(name, version.toString()));
    } else {
        Q_EMIT owner->informationMessage(QObject::tr("Downloading new syntax definition for '%1'…", "@info").arg(name));
    }
    downloadDefinition(url);
}

void DefinitionDownloaderData::downloadDefinition(QUrl url)
{
    if (!url.isValid()) {
        return;
    }
    if (url.scheme() == QLatin1String("http")) {
        url.setScheme(QStringLiteral("https"));
    }
    // The list can name any URL; other schemes (file:, qrc:, data:) would copy
    // things that never came from the update server.
    if (url.scheme() != QLatin1String("https")) {
        qCWarning(Log) << "Not downloading" << url << "as a definition: only https is used";
        return;
    }

    QNetworkReply *reply = networkAccessManager->get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, owner, [this, reply] {
        definitionFinished(reply);
    });
    ++pendingDownloads;
    needsReload = true;
}

void DefinitionDownloaderData::definitionFinished(QNetworkReply *reply)
{
    --pendingDownloads;
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(Log) << "Failed to download definition file" << reply->url() << reply->error();
        checkDone();
        return;
    }

    // The network access manager follows redirects to the same or a safer scheme
    // itself (and refuses https to http); a reply that still names a target is
    // followed here, with the same rules as any other download.
    const QUrl redirectTarget = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!redirectTarget.isEmpty()) {
        downloadDefinition(reply->url().resolved(redirectTarget));
    } else {
        saveDefinition(reply);
    }
    checkDone();
}

void DefinitionDownloaderData::saveDefinition(QNetworkReply *reply)
{
    const QString fileName = lastPathSegment(reply->url());
    if (!isPlainXmlFileName(fileName)) {
        qCWarning(Log) << "Not saving the definition from" << reply->url() << "because its file name is not a plain .xml file name:" << fileName;
        return;
    }

    // Only a readable definition may replace a file: a broken download must not
    // take the place of a definition that works.
    const QByteArray content = reply->readAll();
    if (!isDefinitionFile(content, downloadLocation)) {
        qCWarning(Log) << "Discarding the download from" << reply->url() << "because it is not a syntax definition";
        return;
    }

    // QSaveFile replaces the target only after everything was written, so a
    // failed write leaves an existing definition as it was.
    QSaveFile file(downloadLocation + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(Log) << "Failed to open" << file.fileName() << file.error();
        return;
    }
    file.write(content);
    if (!file.commit()) {
        qCWarning(Log) << "Failed to write" << file.fileName() << file.error();
    }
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

void DefinitionDownloader::start()
{
    const QString url = updateServerBaseUrl() + QStringLiteral("/syntax/update-") + QString::number(LEXORA_VERSION_MAJOR) + QLatin1Char('.')
        + QString::number(LEXORA_VERSION_MINOR) + QStringLiteral(".xml");
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply *reply = d->networkAccessManager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        d->listFinished(reply);
    });
}
}
