// Rows of texts decoded into shared blocks: the same strings as QString::fromUtf8, each an
// independent QString.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <vector>

#include "platform/db/SharedTexts.h"

using platform::db::SharedTextDecoder;

namespace {

QList<QString> decoded(const QList<QByteArray>& texts) {
    std::vector<QByteArrayView> views;
    for (const QByteArray& t : texts) views.emplace_back(t);
    QList<QString> out(texts.size());
    SharedTextDecoder().decode(views.data(), views.size(), out.data());
    return out;
}

void expectAsFromUtf8(const QList<QByteArray>& texts) {
    const QList<QString> out = decoded(texts);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(out[i], QString::fromUtf8(texts[i])) << texts[i].toHex().constData();
        // Every string's data ends in a '\0', as QString's own does.
        EXPECT_EQ(out[i].utf16()[out[i].size()], 0) << texts[i].toHex().constData();
    }
}

}  // namespace

TEST(SharedTexts, EveryCodePointComesOutAsFromUtf8) {
    // Every Unicode scalar value, a few hundred to a text, next to texts of other lengths.
    QList<QByteArray> texts;
    QString chunk;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        chunk += QString::fromUcs4(&c, 1);
        if (chunk.size() >= 300) {
            texts << chunk.toUtf8();
            chunk.clear();
        }
        if (texts.size() == 64) {
            expectAsFromUtf8(texts);
            texts.clear();
        }
    }
    texts << chunk.toUtf8();
    expectAsFromUtf8(texts);
}

TEST(SharedTexts, MalformedUtf8ComesOutAsFromUtf8) {
    const QList<QByteArray> texts{
        QByteArray("\x80\xBF"
                   "a"),     // stray continuation bytes
        QByteArray("\xC3"),  // cut short at the end
        QByteArray("\xC3"
                   "a"),  // cut short inside
        QByteArray("\xE2\x82"
                   "x"),                 // three bytes cut short
        QByteArray("\xF0\x9F\x98"),      // four bytes cut short
        QByteArray("\xC0\x80"),          // overlong NUL
        QByteArray("\xC1\x81"),          // overlong "A"
        QByteArray("\xE0\x80\xAF"),      // overlong "/"
        QByteArray("\xF0\x80\x80\xAF"),  // overlong "/" in four bytes
        QByteArray("\xED\xA0\x80"),      // an encoded surrogate
        QByteArray("\xF4\x90\x80\x80"),  // above U+10FFFF
        QByteArray("\xF5\x80\x80\x80"),
        QByteArray("\xFE\xFF"),
        QByteArray("\xEF\xBB\xBF"
                   "a"),              // a byte order mark at the start
        QByteArray("a\xEF\xBB\xBF"),  // and inside
        QByteArray("abcdefgh\xC3\xA1"
                   "ijklmnop\xFF"
                   "qrstuvwxyz"),    // ASCII runs around the faults
        QByteArray("\xEF\xBF\xBD"),  // U+FFFD itself
    };
    expectAsFromUtf8(texts);
    for (const QByteArray& t : texts) expectAsFromUtf8({QByteArray("ok"), t, QByteArray("ok")});
}

TEST(SharedTexts, EmptyTextsBesideOthersAndAlone) {
    const QByteArray empty("");
    expectAsFromUtf8({empty, QByteArray("Žltá"), empty, QByteArray("x")});
    expectAsFromUtf8({empty, empty});
    expectAsFromUtf8({});
}

TEST(SharedTexts, StringsOfOneRowAreIndependent) {
    QList<QString> out = decoded({QByteArray("Štúrova"), QByteArray("12"), QByteArray("Nitra")});
    QString ulica = out[0];
    out[0].append(QStringLiteral(" 5"));  // no room to spill into the next string
    out[1][0] = u'9';
    EXPECT_EQ(out[0], QStringLiteral("Štúrova 5"));
    EXPECT_EQ(out[1], QStringLiteral("92"));
    EXPECT_EQ(out[2], QStringLiteral("Nitra"));
    EXPECT_EQ(ulica, QStringLiteral("Štúrova"));
    // One string outlives the others.
    QString obec = out[2];
    out.clear();
    ulica.clear();
    EXPECT_EQ(obec, QStringLiteral("Nitra"));
    obec.append(QStringLiteral(" – mesto"));
    EXPECT_EQ(obec, QStringLiteral("Nitra – mesto"));
}

TEST(SharedTexts, EveryPlaceOfAnOtherCharacterInShortAndLongTexts) {
    // ASCII read eight bytes at a time meets a multi-byte or malformed sequence at every place,
    // in texts shorter and longer than eight bytes and in their last bytes.
    const QList<QByteArray> inserts{QByteArray("\xC3\xA1"), QByteArray("\xE2\x82\xAC"),
                                    QByteArray("\xF0\x9F\x98\x80"), QByteArray("\xFF"),
                                    QByteArray("\xC3")};
    QList<QByteArray> texts;
    for (int length = 0; length <= 20; ++length)
        for (int place = 0; place <= length; ++place)
            for (const QByteArray& insert : inserts) {
                QByteArray ascii(length, 'a');
                for (int k = 0; k < length; ++k) ascii[k] = char('a' + k);
                texts << ascii.left(place) + insert + ascii.mid(place);
            }
    expectAsFromUtf8(texts);
    for (const QByteArray& t : texts) expectAsFromUtf8({t, QByteArray("x"), t});
}

TEST(SharedTexts, ManyRowsShareBlocksAndOutliveTheDecoder) {
    QList<QString> kept;
    QList<QString> expected;
    {
        SharedTextDecoder decoder;
        for (int row = 0; row < 3000; ++row) {
            // Short rows, and now and then one longer than a block.
            const QByteArray dlhy = row % 700 == 5 ? QByteArray(9000, 'z') : QByteArray("Žilina");
            const QList<QByteArray> texts{QByteArray::number(row),
                                          QByteArray("Štúrova ") + QByteArray::number(row),
                                          QByteArray(), dlhy};
            std::vector<QByteArrayView> views(texts.begin(), texts.end());
            QList<QString> out(texts.size());
            decoder.decode(views.data(), views.size(), out.data());
            for (qsizetype i = 0; i < texts.size(); ++i) {
                ASSERT_EQ(out[i], QString::fromUtf8(texts[i]));
                ASSERT_EQ(out[i].utf16()[out[i].size()], 0);
            }
            // An earlier row's string changed while later rows are decoded beside it.
            if (row % 3 == 0) out[1].append(u'!');
            if (row % 2 == 0) {
                kept << out;
                for (const QByteArray& t : texts) expected << QString::fromUtf8(t);
                if (row % 3 == 0) expected[expected.size() - 3].append(u'!');
            }
        }
    }
    ASSERT_EQ(kept.size(), expected.size());
    for (qsizetype i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], expected[i]) << i;
    // With the decoder gone and most strings of their blocks gone too, the rest still change
    // without touching each other.
    QList<QString> few{kept[1], kept[5], kept[9]};
    kept.clear();
    few[0].append(QStringLiteral(" a dlhšia"));
    EXPECT_EQ(few[0], expected[1] + QStringLiteral(" a dlhšia"));
    EXPECT_EQ(few[1], expected[5]);
    EXPECT_EQ(few[2], expected[9]);
}

TEST(SharedTexts, RandomRowsOfMixedTextsComeOutAsFromUtf8) {
    // ASCII runs, accented letters, three- and four-byte characters and stray bytes mixed at
    // random, rows of one to six texts through one decoder across many blocks.
    QRandomGenerator random(20261218);
    const QList<QByteArray> pieces{QByteArray("Štúrova "),
                                   QByteArray("a"),
                                   QByteArray("12345678"),
                                   QByteArray("\xC3\xA1"),
                                   QByteArray("\xE2\x82\xAC"),
                                   QByteArray("\xF0\x9F\x98\x80"),
                                   QByteArray("ľ")};
    SharedTextDecoder decoder;
    for (int row = 0; row < 20000; ++row) {
        QList<QByteArray> texts(1 + random.bounded(6));
        for (QByteArray& text : texts) {
            const int parts = random.bounded(8);
            for (int p = 0; p < parts; ++p) {
                if (random.bounded(10) == 0)
                    text += char(random.bounded(256));
                else
                    text += pieces[random.bounded(pieces.size())];
            }
        }
        std::vector<QByteArrayView> views(texts.begin(), texts.end());
        QList<QString> out(texts.size());
        decoder.decode(views.data(), views.size(), out.data());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            ASSERT_EQ(out[i], QString::fromUtf8(texts[i])) << texts[i].toHex().constData();
            ASSERT_EQ(out[i].utf16()[out[i].size()], 0);
        }
    }
}

TEST(SharedTexts, TextsEndingAtTheEndOfABlock) {
    // Rows of one text of each length fill blocks to every possible remainder; the units written
    // ahead past a text's end stay inside the block.
    for (int length = 1; length <= 24; ++length) {
        for (const QByteArray& tail : {QByteArray(), QByteArray("\xC3\xA1")}) {
            SharedTextDecoder decoder;
            const QByteArray text = QByteArray(length, 'k') + tail;
            const QByteArrayView view(text);
            for (int row = 0; row < 1200; ++row) {
                QString out;
                decoder.decode(&view, 1, &out);
                ASSERT_EQ(out, QString::fromUtf8(text)) << length << " " << row;
            }
        }
    }
}
