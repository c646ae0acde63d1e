#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

struct Failure;

// Where the records of a list lie in its file.
struct RecordLayout
{
    int headerSize;
    int wordBytes;
    int definitionBytes;

    constexpr int recordSize() const { return wordBytes + definitionBytes + 2; }
    constexpr int definitionOffset() const { return wordBytes; }
    constexpr int flagOffset() const { return wordBytes + definitionBytes; }
    constexpr qint64 offsetOf(qint64 recordNumber) const { return headerSize + (recordNumber - 1) * recordSize(); }
    // What follows the header, in records rounded to the nearest whole: a fragment of half a record
    // or more counts as one.
    constexpr qint64 recordCount(qint64 length) const
    {
        return length <= headerSize ? 0 : (length - headerSize + recordSize() / 2) / recordSize();
    }
};

// What kind of word list a file holds. A classic list is records alone, in Windows-1252, words of up
// to 11 characters; a Unicode list begins with a header that names its language, and holds UTF-8
// (NFC) in wider records, its limits counted in characters as a reader sees them.
struct ListFormat
{
    enum class Kind { Classic, Unicode };

    static constexpr RecordLayout ClassicLayout{0, 11, 120};
    static constexpr RecordLayout UnicodeLayout{64, 80, 480};
    static constexpr int UnicodeWordLimit = 20;
    static constexpr int UnicodeDefinitionLimit = 120;
    static inline const QString UndeterminedLanguage = QStringLiteral("und");

    Kind kind = Kind::Classic;
    QString language; // the BCP 47 tag of a Unicode list ("und" when none was named); empty for a classic list
    int wordLimit = ClassicLayout.wordBytes;
    int definitionLimit = ClassicLayout.definitionBytes;

    static ListFormat classic() { return {}; }
    // A Unicode list of the language, given as a tag languageTag() accepts; an empty one is "und".
    static ListFormat unicode(const QString &language);

    bool isUnicode() const { return kind == Kind::Unicode; }
    const RecordLayout &layout() const { return layoutOf(kind); }
    static constexpr const RecordLayout &layoutOf(Kind kind)
    {
        return kind == Kind::Unicode ? UnicodeLayout : ClassicLayout;
    }
    qint64 recordCount(qint64 length) const { return layout().recordCount(length); }

    // The bytes a Unicode list begins with; empty for a classic list.
    QByteArray header() const;
    // The format of a list from its first bytes: classic unless they begin with the signature. A
    // header that is cut short, damaged or of a later version gives nullopt and why in *failure.
    static std::optional<ListFormat> ofHeader(QByteArrayView start, Failure *failure);
    // Whether bytes begin as a Unicode list does: a classic list must never come to begin so, or it
    // would be read as another kind.
    static bool beginsWithSignature(QByteArrayView bytes);
    // The same for a list read whole that opened: a header that cannot be read counts as classic.
    static ListFormat ofList(QByteArrayView list);

    // The tag in its BCP 47 form ("pt_BR" gives "pt-BR", "DE" gives "de"); empty when it is none.
    static QString languageTag(const QString &tag);

    // The list's kind and language as users read it ("classic list", "Unicode list: Deutsch (de)").
    QString description() const;
    // A list's name as the windows show it: a classic list's alone, as always; a Unicode list's with
    // its kind and language.
    QString captionOf(const QString &listName) const;

    bool operator==(const ListFormat &other) const
    {
        return kind == other.kind && language == other.language && wordLimit == other.wordLimit
               && definitionLimit == other.definitionLimit;
    }
    bool operator!=(const ListFormat &other) const { return !(*this == other); }
};
