/*
 * Collects log messages through a Qt message handler and answers queries by type and text. Qt
 * takes a plain function pointer, so the static handler finds its object through s_current;
 * captures must therefore not overlap, because the second would take over the pointer and clear it
 * on destruction.
 */
#ifndef LEXORA_TESTS_MESSAGECAPTURE_H
#define LEXORA_TESTS_MESSAGECAPTURE_H

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

/**
 * Records the messages of the "lexora" category while it exists (debug output
 * included), so that tests can check the exact texts the library writes.
 */
class MessageCapture
{
public:
    MessageCapture()
    {
        // Set before the handler is installed, so that the handler finds an object from its first
        // call.
        s_current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("lexora.debug=true"));
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture()
    {
        // The previous handler returns before s_current is cleared.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList messages(QtMsgType type) const
    {
        QStringList result;
        for (const auto &entry : m_entries) {
            if (entry.first == type) {
                result << entry.second;
            }
        }
        return result;
    }
    QStringList warnings() const
    {
        return messages(QtWarningMsg);
    }
    QStringList debugs() const
    {
        return messages(QtDebugMsg);
    }
    /// How many messages of @p type contain @p text.
    int count(QtMsgType type, const QString &text) const
    {
        int n = 0;
        for (const auto &entry : m_entries) {
            if (entry.first == type && entry.second.contains(text)) {
                ++n;
            }
        }
        return n;
    }
    void clear()
    {
        m_entries.clear();
    }

private:
    // Messages of other categories are dropped, not passed on to m_previous. The category is
    // compared by content, since the context only carries a C string.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_current && context.category && QLatin1String(context.category) == QLatin1String("lexora")) {
            s_current->m_entries.push_back({type, message});
        }
    }

    static inline MessageCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<QPair<QtMsgType, QString>> m_entries;
};

#endif
