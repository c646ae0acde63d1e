#include "KvtmlDocument.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <libxml/xmlreader.h>
#include <memory>

namespace {

QString normalLocale(const QString &locale)
{
    return locale.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Where the parser stood, as a line from 1 and the characters before it on that line.
struct Position
{
    qint64 line = 1;
    qint64 column = 0;
    bool operator==(const Position &other) const { return line == other.line && column == other.column; }
};

Position positionAt(const QByteArray &bytes, qsizetype offset)
{
    Position position;
    for (qsizetype i = 0; i < offset; ++i) {
        const char c = bytes.at(i);
        if (c == '\n') {
            ++position.line;
            position.column = 0;
        } else if ((uchar(c) & 0xC0) != 0x80) { // a UTF-8 continuation byte is no character of its own
            ++position.column;
        }
    }
    return position;
}

// Just past the document type declaration's closing ">", its internal subset included.
qsizetype doctypeEnd(const QByteArray &bytes)
{
    qsizetype i = bytes.indexOf("<!DOCTYPE");
    if (i < 0)
        return 0;
    bool inSubset = false;
    for (i += 9; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '"' || c == '\'') {
            const qsizetype close = bytes.indexOf(c, i + 1);
            i = close < 0 ? bytes.size() : close;
        } else if (inSubset && bytes.mid(i, 4) == "<!--") {
            const qsizetype close = bytes.indexOf("-->", i + 4);
            i = close < 0 ? bytes.size() : close + 2;
        } else if (inSubset && bytes.mid(i, 2) == "<?") {
            const qsizetype close = bytes.indexOf("?>", i + 2);
            i = close < 0 ? bytes.size() : close + 1;
        } else if (c == '[') {
            inSubset = true;
        } else if (c == ']') {
            inSubset = false;
        } else if (c == '>' && !inSubset) {
            return i + 1;
        }
    }
    return bytes.size();
}

// The messages Qt's own XML reader gives for these faults, in the words of Qt's catalogue when one is loaded.
const char PrematureEnd[] = "Premature end of document.";
const char ExpansionLimit[] = "Entity expands to more characters than the entity expansion limit.";

QString qtXmlText(const char *source)
{
    return QCoreApplication::translate("QXmlStream", source);
}

xmlParserInputPtr refuseLoading(const char *, const char *, xmlParserCtxtPtr)
{
    return nullptr;
}

// Nothing outside the document is ever opened while it is read: no DTD, no external entity.
class NoExternalLoading
{
public:
    NoExternalLoading() : m_previous(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(refuseLoading); }
    ~NoExternalLoading() { xmlSetExternalEntityLoader(m_previous); }
    NoExternalLoading(const NoExternalLoading &) = delete;
    NoExternalLoading &operator=(const NoExternalLoading &) = delete;

private:
    xmlExternalEntityLoader m_previous;
};

struct FreeReader
{
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};

bool isNamed(const xmlChar *name, const char *wanted)
{
    return name && std::strcmp(reinterpret_cast<const char *>(name), wanted) == 0;
}

QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

class Reader
{
public:
    Reader(const QByteArray &bytes, const QString &translation, const QString &locale)
        : m_bytes(bytes), m_askedLocale(locale), m_locale(normalLocale(locale))
    {
        m_document.translation = translation;
    }

    KvtmlDocument read()
    {
        const NoExternalLoading guard;
        // Entities the document defines are replaced by their text; line numbers past 65,535 kept.
        m_xml.reset(xmlReaderForMemory(m_bytes.constData(), int(m_bytes.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_BIG_LINES | XML_PARSE_COMPACT));
        if (m_xml) {
            xmlTextReaderSetStructuredErrorHandler(m_xml.get(), noteError, this);
            readRoot();
            while (next()) {
            } // whatever follows the root must be well-formed too
        } else {
            raiseError(Position(), qtXmlText(PrematureEnd));
        }
        if (m_hasError) {
            m_document.entries.clear();
            m_document.error = QCoreApplication::translate("hangman-words", "line %1, column %2: %3")
                                   .arg(QString::number(m_errorAt.line), QString::number(m_errorAt.column), m_errorString);
        } else if (m_document.error.isEmpty()) {
            checkEntries();
        }
        return std::move(m_document);
    }

private:
    // The first error the parser finds ends the reading. A reference to an entity the document does
    // not define is only a warning to the parser, which would leave it out: here it is an error
    // rather than a silent gap.
    static void noteError(void *context, xmlErrorPtr error)
    {
        auto *reader = static_cast<Reader *>(context);
        const Position at{error->line, std::max(0, error->int2 - 1)};
        // An expansion too large is told at each level of entities it goes through, the last where the reference stands.
        if (reader->m_hasError && error->code == XML_ERR_ENTITY_LOOP && reader->m_errorCode == XML_ERR_ENTITY_LOOP)
            reader->m_errorAt = at;
        if (reader->m_hasError || (error->level < XML_ERR_ERROR && error->code != XML_WAR_UNDECLARED_ENTITY))
            return;
        reader->m_errorCode = error->code;
        QString message;
        if (error->code == XML_ERR_UNDECLARED_ENTITY || error->code == XML_WAR_UNDECLARED_ENTITY)
            message = undefinedEntity(QString::fromUtf8(error->str1));
        else if (error->code == XML_ERR_ENTITY_LOOP)
            message = qtXmlText(ExpansionLimit);
        else if (at == positionAt(reader->m_bytes, reader->m_bytes.size()))
            message = qtXmlText(PrematureEnd);
        else
            message = QString::fromUtf8(error->message).trimmed();
        reader->raiseError(at, message);
    }

    static QString undefinedEntity(const QString &name)
    {
        return QCoreApplication::translate("hangman-words", "the entity \"&%1;\" is not defined in the document, and nothing "
                                                            "outside it is read")
            .arg(name);
    }

    void raiseError(const Position &at, const QString &message)
    {
        m_hasError = true;
        m_errorAt = at;
        m_errorString = message;
    }

    bool next()
    {
        if (m_hasError || m_atEnd)
            return false;
        const int result = xmlTextReaderRead(m_xml.get());
        // Asked of every node, often more than once: taken once here.
        m_type = result == 1 ? xmlTextReaderNodeType(m_xml.get()) : XML_READER_TYPE_NONE;
        m_depth = result == 1 ? xmlTextReaderDepth(m_xml.get()) : -1;
        if (result == 1 && type() == XML_READER_TYPE_DOCUMENT_TYPE)
            refuseExternalEntities();
        if (result < 0 && !m_hasError)
            raiseError(positionAt(m_bytes, m_bytes.size()), qtXmlText(PrematureEnd));
        m_atEnd = result != 1;
        return !m_hasError && !m_atEnd;
    }

    int type() const { return m_type; }
    int depth() const { return m_depth; }
    const xmlChar *name() const { return xmlTextReaderConstLocalName(m_xml.get()); }

    QString attribute(const char *name) const
    {
        xmlChar *value = xmlTextReaderGetAttribute(m_xml.get(), reinterpret_cast<const xmlChar *>(name));
        const QString text = fromXml(value);
        xmlFree(value);
        return text;
    }

    bool attributeIs(const char *name, const QByteArray &wanted) const
    {
        xmlChar *value = xmlTextReaderGetAttribute(m_xml.get(), reinterpret_cast<const xmlChar *>(name));
        const bool same = wanted == (value ? reinterpret_cast<const char *>(value) : "");
        xmlFree(value);
        return same;
    }

    // The depth of the element the reader is on, or -1 when it has no content to read (<element/>).
    int enter() const { return xmlTextReaderIsEmptyElement(m_xml.get()) == 1 ? -1 : depth(); }

    // On to the next child element of the element at parentDepth (what is not read of the one
    // before is passed over); false past the parent's end.
    bool nextChild(int parentDepth)
    {
        if (parentDepth < 0)
            return false;
        while (next()) {
            if (type() == XML_READER_TYPE_ELEMENT && depth() == parentDepth + 1)
                return true;
            if (type() == XML_READER_TYPE_END_ELEMENT && depth() == parentDepth)
                return false;
        }
        return false;
    }

    // The character content of the current element, child elements left out.
    QString elementText()
    {
        const int own = enter();
        if (own < 0)
            return QString();
        // Each node's text is whole characters of checked UTF-8, so its pieces decode one by one; only
        // the element's first may lose a leading byte order mark, as the whole text decoded at once would.
        QString text;
        bool first = true;
        while (next()) {
            switch (type()) {
            case XML_READER_TYPE_END_ELEMENT:
                if (depth() == own)
                    return foldWhiteSpace(text);
                break;
            case XML_READER_TYPE_TEXT:
            case XML_READER_TYPE_CDATA:
            case XML_READER_TYPE_WHITESPACE:
            case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
                if (depth() == own + 1) {
                    const char *piece = reinterpret_cast<const char *>(xmlTextReaderConstValue(m_xml.get()));
                    while (!first && std::strncmp(piece, "\xEF\xBB\xBF", 3) == 0) {
                        text += QChar(0xFEFF);
                        piece += 3;
                    }
                    text += QString::fromUtf8(piece);
                    first = false;
                }
                break;
            case XML_READER_TYPE_ENTITY_REFERENCE:
                raiseError(Position{xmlGetLineNo(xmlTextReaderCurrentNode(m_xml.get())), 0}, undefinedEntity(fromXml(name())));
                break;
            default:
                break;
            }
        }
        return QString();
    }

    void readRoot()
    {
        while (next() && type() != XML_READER_TYPE_ELEMENT) {
        }
        if (m_hasError || m_atEnd)
            return;
        if (!isNamed(name(), "kvtml")) {
            fail(QCoreApplication::translate("hangman-words", "not a kvtml document: its root element is <%1>").arg(fromXml(name())));
            return;
        }
        // Version 1.0 documents (KDE's older collections) mostly name no version at all.
        const QString version = attribute("version");
        if (version.isEmpty() || version == QLatin1String("1.0")) {
            readVersion1();
            return;
        }
        if (version != QLatin1String("2.0")) {
            fail(QCoreApplication::translate("hangman-words", "kvtml version %1 is not read; only versions 1.0 and 2.0 are").arg(version));
            return;
        }
        const int root = enter();
        while (m_document.error.isEmpty() && nextChild(root)) {
            if (isNamed(name(), "identifiers"))
                readIdentifiers();
            else if (isNamed(name(), "entries"))
                readEntries();
        }
    }

    // An external entity would be left out without a word; refused here, such a declaration cannot
    // make a word or definition silently shorter. Told where the declaration of the document type ends.
    void refuseExternalEntities()
    {
        const auto *dtd = reinterpret_cast<const xmlDtd *>(xmlTextReaderCurrentNode(m_xml.get()));
        if (!dtd)
            return;
        for (const xmlNode *node = dtd->children; node; node = node->next) {
            if (node->type != XML_ENTITY_DECL)
                continue;
            const auto *entity = reinterpret_cast<const xmlEntity *>(node);
            if (entity->SystemID || entity->ExternalID) {
                m_hasError = false; // told before anything the parser, ahead of the reader, found further on
                raiseError(positionAt(m_bytes, doctypeEnd(m_bytes)),
                           QCoreApplication::translate("hangman-words", "the entity \"%1\" is declared to be read from \"%2\"; nothing "
                                                                        "outside the document is read")
                               .arg(fromXml(entity->name), fromXml(entity->SystemID ? entity->SystemID : entity->ExternalID)));
                return;
            }
        }
    }

    void readIdentifiers()
    {
        const int identifiers = enter();
        while (nextChild(identifiers)) {
            if (!isNamed(name(), "identifier"))
                continue;
            const QString id = attribute("id");
            QString locale;
            const int identifier = enter();
            while (nextChild(identifier)) {
                if (isNamed(name(), "locale"))
                    locale = elementText();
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
        const QByteArray translation = m_document.translation.toUtf8();
        const int entries = enter();
        while (nextChild(entries)) {
            if (isNamed(name(), "entry"))
                readEntry(translation);
        }
    }

    void readEntry(const QByteArray &translation)
    {
        KvtmlEntry entry;
        entry.id = attribute("id");
        entry.line = xmlGetLineNo(xmlTextReaderCurrentNode(m_xml.get()));
        const int own = enter();
        while (nextChild(own)) {
            if (isNamed(name(), "inactive"))
                entry.inactive = elementText() == QLatin1String("true");
            else if (isNamed(name(), "translation") && attributeIs("id", translation))
                readTranslation(&entry);
        }
        m_document.entries.push_back(std::move(entry));
    }

    void readTranslation(KvtmlEntry *entry)
    {
        entry->translated = true;
        const int own = enter();
        while (nextChild(own)) {
            if (isNamed(name(), "text"))
                entry->text = elementText();
            else if (isNamed(name(), "comment"))
                entry->comment = elementText();
        }
    }

    // kvtml 1.0: each <e> holds the original <o> and its translations <t>, which may name their
    // language in an "l" attribute. Translation 0 is the original, 1 the first <t>, and so on; a
    // locale chooses by "l", or where no element names a language, takes the original.
    void readVersion1()
    {
        struct Column
        {
            QString language;
            QString text;
        };
        std::vector<std::vector<Column>> rows;
        std::vector<qint64> lines;
        QStringList languages; // as written, in the order first met
        const int root = enter();
        while (nextChild(root)) {
            if (!isNamed(name(), "e"))
                continue;
            lines.push_back(xmlGetLineNo(xmlTextReaderCurrentNode(m_xml.get())));
            std::vector<Column> columns;
            const int own = enter();
            while (nextChild(own)) {
                if (!isNamed(name(), "o") && !isNamed(name(), "t"))
                    continue;
                const QString language = attribute("l");
                if (!language.isEmpty() && !languages.contains(language))
                    languages << language;
                columns.push_back({language, elementText()});
            }
            rows.push_back(std::move(columns));
        }
        if (m_hasError)
            return;

        int wanted = 0;
        QString wantedLanguage;
        if (!m_document.translation.isEmpty()) {
            bool ok = false;
            wanted = m_document.translation.toInt(&ok);
            if (!ok || wanted < 0)
                wanted = -1;
        } else if (!m_locale.isEmpty() && !languages.isEmpty()) {
            for (const QString &language : languages)
                if (normalLocale(language) == m_locale)
                    wantedLanguage = language;
            for (const QString &language : languages)
                if (wantedLanguage.isEmpty() && !m_locale.contains(QLatin1Char('_'))
                    && normalLocale(language).section(QLatin1Char('_'), 0, 0) == m_locale)
                    wantedLanguage = language;
            if (wantedLanguage.isEmpty()) {
                fail(QCoreApplication::translate("hangman-words", "no identifier has the locale \"%1\" (the locales: %2)")
                         .arg(m_askedLocale, languages.join(QStringLiteral(", "))));
                return;
            }
        }
        m_document.translation = wantedLanguage.isEmpty() ? QString::number(wanted) : wantedLanguage;
        for (size_t i = 0; i < rows.size(); ++i) {
            KvtmlEntry entry;
            entry.line = lines[i];
            const std::vector<Column> &columns = rows[i];
            for (size_t c = 0; c < columns.size(); ++c) {
                const bool chosen = wantedLanguage.isEmpty() ? int(c) == wanted : columns[c].language == wantedLanguage;
                if (chosen && !entry.translated) {
                    entry.translated = true;
                    entry.text = columns[c].text;
                }
            }
            m_document.entries.push_back(std::move(entry));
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

    const QByteArray &m_bytes;
    std::unique_ptr<xmlTextReader, FreeReader> m_xml;
    int m_type = XML_READER_TYPE_NONE;
    int m_depth = -1;
    bool m_hasError = false;
    bool m_atEnd = false;
    int m_errorCode = XML_ERR_OK;
    Position m_errorAt;
    QString m_errorString;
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
