/*
 * Supplies the words printed on pictures, either the built-in English ones or those of a
 * translation catalogue. PictureWordsOf asks CatalogueText for one word at a time, and each
 * request reads the catalogue from its start until it finds a finished translation. The English
 * text is both the search key and the fallback, so a partly translated catalogue gives a mixture
 * and not an error.
 */
#include "tools/resgen/Catalogues.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vuzla::resgen {

namespace {

// The contexts and source texts of the words, as the program translates them.
constexpr auto DialogContext = u"vuzla::StartupDialog";
constexpr auto TableContext = u"Table";

QString GamesLine(const QString& vuzla, const QString& pishti, const QString& zing)
{
    // A middle dot with two spaces on either side, giving "Vuzla  ·  Pishti  ·  Zing" in English.
    const QString between = QStringLiteral("  \u00b7  ");
    return vuzla + between + pishti + between + zing;
}

}  // namespace

int PictureWords::ScoreLabelWidening() const
{
    // Starting from the standard width keeps the result from going below zero: labels narrower
    // than the column give 0, and a widest label three columns over it gives 3.
    int widest = ScoreLabelWidth;
    for (const RuleSet rules : RuleSets)
        widest = std::max(widest, ScoreLabelColumns(RuleBookOf(rules), ScorePage));
    return widest - ScoreLabelWidth;
}

PictureWords EnglishPictureWords()
{
    // The empty braces leave the score page words at their defaults, the English labels.
    return {QStringLiteral("Vuzla"), GamesLine("Vuzla", "Pishti", "Zing"), QStringLiteral("Score"), {}};
}

PictureWords PictureWordsOf(const Sources& sources, std::string_view suffix)
{
    const std::filesystem::path& catalogue = sources["catalogue-" + std::string(suffix)];
    const auto dialog = [&](QStringView source) { return CatalogueText(catalogue, DialogContext, source); };
    const QString vuzla = dialog(u"Vuzla");
    PictureWords words{vuzla, GamesLine(vuzla, dialog(u"Pishti"), dialog(u"Zing")),
                       CatalogueText(catalogue, TableContext, u"Score"), {}};
    // The labels, which decide where the card's margin runs.
    ScorePageWords& page = words.ScorePage;
    // Each label still holds its English default, which serves as the search key before the
    // translation replaces it. Running the loop twice would search for words already translated.
    for (std::string* label : {&page.Cards, &page.Aces, &page.Honours, &page.Jacks, &page.Specials,
                               &page.VuzlaBonus, &page.PishtiBonus, &page.ZingBonus})
        *label = CatalogueText(catalogue, TableContext, QString::fromStdString(*label)).toStdString();
    return words;
}

QString CatalogueText(const std::filesystem::path& catalogue, QStringView context, QStringView source)
{
    // Walks the catalogue once and remembers the latest context name and source text, so it relies
    // on name coming before the messages and source before translation.
    QFile file(QString::fromStdString(catalogue.string()));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the catalogue " + catalogue.string());
    QXmlStreamReader xml(&file);
    QString inContext, inSource;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            inContext = xml.readElementText();
        else if (xml.name() == u"message")
            inSource.clear();
        else if (xml.name() == u"source")
            inSource = xml.readElementText();
        else if (xml.name() == u"translation" && inContext == context && inSource == source) {
            // Unfinished, vanished and obsolete entries say nothing yet.
            const bool finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty())
                return text;
        }
    }
    // The loop also ends on malformed XML, so the error is checked before falling back to the
    // source text. A match found earlier has already returned, and damage after it goes unnoticed.
    if (xml.hasError())
        throw std::runtime_error("the catalogue " + catalogue.string() + " is damaged: " +
                                 xml.errorString().toStdString());
    return source.toString();
}

}  // namespace vuzla::resgen
