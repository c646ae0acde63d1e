#include "KvtmlDocument.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The character content of the current element, child elements left out. The reader resolves only
// the entities the document defines; any other reference is an error rather than a silent gap.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement())
            break;
        if (xml.isCharacters() && text.isEmpty())
            text = xml.text().toString(); // the usual one run of characters, taken whole
        else if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEntityReference())
            xml.raiseError(QCoreApplication::translate("hangman-words", "the entity \"&%1;\" is not defined in the document, and nothing "
                                          "outside it is read")
                               .arg(xml.name()));
        else if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return foldWhiteSpace(text);
}

QString normalLocale(const QString &locale)
{
    return locale.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}

class Reader
{
public:
    Reader(const QByteArray &bytes, const QString &translation, const QString &locale)
        : m_xml(bytes), m_askedLocale(locale), m_locale(normalLocale(locale))
    {
        m_document.translation = translation;
    }

    KvtmlDocument read()
    {
        readRoot();
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext(); // whatever follows the root must be well-formed too
        if (m_xml.hasError()) {
            m_document.entries.clear();
            m_document.error = QCoreApplication::translate("hangman-words", "line %1, column %2: %3")
                                   .arg(QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()),
                                        m_xml.errorString());
        } else if (m_document.error.isEmpty()) {
            checkEntries();
        }
        return std::move(m_document);
    }

private:
    void readRoot()
    {
        while (!m_xml.atEnd() && m_xml.readNext() != QXmlStreamReader::StartElement) {
            if (m_xml.isDTD())
                refuseExternalEntities();
        }
        if (!m_xml.isStartElement())
            return;
        if (m_xml.name() != QLatin1String("kvtml")) {
            fail(QCoreApplication::translate("hangman-words", "not a kvtml document: its root element is <%1>").arg(m_xml.name()));
            return;
        }
        const QString version = m_xml.attributes().value(QLatin1String("version")).toString();
        if (version != QLatin1String("2.0")) {
            fail(version.isEmpty() ? QCoreApplication::translate("hangman-words", "the kvtml document names no version; only version 2.0 is read")
                                   : QCoreApplication::translate("hangman-words", "kvtml version %1 is not read; only version 2.0 is").arg(version));
            return;
        }
        while (m_document.error.isEmpty() && m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("identifiers"))
                readIdentifiers();
            else if (m_xml.name() == QLatin1String("entries"))
                readEntries();
            else
                m_xml.skipCurrentElement();
        }
    }

    // The reader leaves a reference to an external entity out without a word; refused here, such a
    // declaration cannot make a word or definition silently shorter.
    void refuseExternalEntities()
    {
        const auto declarations = m_xml.entityDeclarations();
        for (const QXmlStreamEntityDeclaration &entity : declarations) {
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) {
                m_xml.raiseError(QCoreApplication::translate("hangman-words", "the entity \"%1\" is declared to be read from \"%2\"; nothing "
                                                "outside the document is read")
                                     .arg(entity.name(), entity.systemId().isEmpty() ? entity.publicId() : entity.systemId()));
                return;
            }
        }
    }

    void readIdentifiers()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("identifier")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
            QString locale;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("locale"))
                    locale = elementText(m_xml);
                else
                    m_xml.skipCurrentElement();
            }
            m_identifiers << id;
            m_locales << locale;
            if (m_document.translation.isEmpty() && m_locale.isEmpty())
                m_document.translation = id;
        }
        if (m_document.translation.isEmpty() && !m_locale.isEmpty())
            m_document.translation = identifierOfLocale();
    }

    QString identifierOfLocale() const
    {
        for (qsizetype i = 0; i < m_locales.size(); ++i) {
            if (normalLocale(m_locales.at(i)) == m_locale)
                return m_identifiers.at(i);
        }
        if (m_locale.contains(QLatin1Char('_')))
            return QString();
        for (qsizetype i = 0; i < m_locales.size(); ++i) {
            if (normalLocale(m_locales.at(i)).section(QLatin1Char('_'), 0, 0) == m_locale)
                return m_identifiers.at(i);
        }
        return QString();
    }

    void readEntries()
    {
        if (m_document.translation.isEmpty() && !m_locale.isEmpty()) {
            QStringList known;
            for (const QString &locale : m_locales)
                known << (locale.isEmpty() ? QCoreApplication::translate("hangman-words", "(none)") : locale);
            fail(QCoreApplication::translate("hangman-words", "no identifier has the locale \"%1\" (the locales: %2)")
                     .arg(m_askedLocale, known.isEmpty() ? QCoreApplication::translate("hangman-words", "none") : known.join(QStringLiteral(", "))));
            return;
        }
        if (m_document.translation.isEmpty()) {
            fail(QCoreApplication::translate("hangman-words", "no identifier comes before the entries to say which translation is the word; "
                                "name it with --translation"));
            return;
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("entry"))
                readEntry();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readEntry()
    {
        KvtmlEntry entry;
        entry.id = m_xml.attributes().value(QLatin1String("id")).toString();
        entry.line = m_xml.lineNumber();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("inactive"))
                entry.inactive = elementText(m_xml) == QLatin1String("true");
            else if (m_xml.name() == QLatin1String("translation")
                     && m_xml.attributes().value(QLatin1String("id")) == m_document.translation)
                readTranslation(&entry);
            else
                m_xml.skipCurrentElement();
        }
        m_document.entries.push_back(std::move(entry));
    }

    void readTranslation(KvtmlEntry *entry)
    {
        entry->translated = true;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("text"))
                entry->text = elementText(m_xml);
            else if (m_xml.name() == QLatin1String("comment"))
                entry->comment = elementText(m_xml);
            else
                m_xml.skipCurrentElement();
        }
    }

    void checkEntries()
    {
        if (m_document.entries.empty()) {
            m_document.error = QCoreApplication::translate("hangman-words", "the document has no entries");
            return;
        }
        for (const KvtmlEntry &entry : m_document.entries) {
            if (entry.translated)
                return;
        }
        const QString known = m_identifiers.isEmpty() ? QCoreApplication::translate("hangman-words", "none")
                                                      : QLatin1Char('"') + m_identifiers.join(QStringLiteral("\", \"")) + QLatin1Char('"');
        m_document.error = QCoreApplication::translate("hangman-words", "no entry has a translation with id \"%1\" (the identifiers: %2)")
                               .arg(m_document.translation, known);
        m_document.entries.clear();
    }

    // Not a document this reads: nothing more is taken from it, though it is still read to its end
    // so that bad XML is told first.
    void fail(const QString &why)
    {
        m_document.error = why;
        m_document.entries.clear();
    }

    QXmlStreamReader m_xml;
    QString m_askedLocale;
    QString m_locale; // as asked for, normalised; empty when not asked for
    KvtmlDocument m_document;
    QStringList m_identifiers;
    QStringList m_locales; // of each identifier, as written
};

} // namespace

KvtmlDocument KvtmlDocument::read(const QByteArray &xml, const QString &translation, const QString &locale)
{
    return Reader(xml, translation, locale).read();
}

QString foldWhiteSpace(const QString &text)
{
    if (isFolded(text))
        return text; // most texts: no copy
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    const QChar *const begin = out;
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isXmlSpace(c)) {
            pendingSpace = out != begin;
            continue;
        }
        if (pendingSpace)
            *out++ = QLatin1Char(' ');
        pendingSpace = false;
        *out++ = c;
    }
    folded.truncate(out - begin);
    return folded;
}

bool isFolded(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (isXmlSpace(text.front()) || isXmlSpace(text.back()))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') ? isXmlSpace(c) : isXmlSpace(text.at(i - 1)))
            return false;
    }
    return true;
}

bool foldsToNothing(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isXmlSpace);
}
