/*
 * Turns the build, the translator and the website address into maps of named values for the footer
 * and the logos. footerLines composes three plain strings; footerPanel then gives each its text
 * style and sets an icon beside the search and website lines. logo picks one of two fixed
 * definitions and translates the caption if there is one. Nothing is kept between calls, so a
 * change of build or language shows only once the maps are built again.
 */
#include "dialogs/card/card_boxes_footer.h"

#include <QRectF>
#include <optional>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "dialogs/card/card_texts.h"
#include "ui/common/picture.h"

namespace lumvarro::card {
namespace {

constexpr TextStyle kByline{12, false, kAlpha80};
constexpr TextStyle kSearch{25, true, kAlpha80};
constexpr TextStyle kWebsite{12, true, kAlpha80};
constexpr double kSearchIconSize = 25;
constexpr double kWebIconSize = 18;

// A caption written into a logo, in the logo's own units (its box is drawn at that size).
struct LogoCaption {
  std::string_view text;
  QRectF place;
  TextStyle style;
};

struct LogoDef {
  std::string_view image;
  double radius;
  QColor backdrop;
  double opacity;
  // Empty for a logo without words; logo() then leaves both caption keys out of its map.
  std::optional<LogoCaption> caption;
};

// The profile-service badge is captioned in the current language beside its figure; the small logo
// is drawn over white and the whole at half opacity.
const LogoDef kProfileServiceLogo{
    "images/card/profile_service.svg", 0, Qt::transparent, 1.0,
    LogoCaption{card_texts::profileData, QRectF(180, 17, 100, 36), {16, true, 255, 1.0}}};
const LogoDef kAppMarkLogo{"images/card/app_mark.svg", 10, Qt::white, 0.5, std::nullopt};

QVariantMap icon(std::string_view name, double size) {
  return {{QStringLiteral("source"), layout::iconUrl(name)},
          {QStringLiteral("size"), size},
          {QStringLiteral("color"), white(kAlpha80)}};
}

}  // namespace

FooterLines footerLines(const BuildState& s, const Translator& tr, const QString& website) {
  const QString title = translated(tr, card_texts::appTitle);
  // The character's name goes through the translations, while the version is added as it stands
  // and with no space before it: "Ganyu" and "2.6" give "Ganyu2.6".
  return {translated(tr, card_texts::cardTitle) + QLatin1Char(' ') +
              translated(tr, card_texts::madeBy) + QLatin1Char(' ') + title +
              QStringLiteral(" ver ") + translated(tr, s.character) +
              QString::fromStdString(s.appversion),
          QStringLiteral("\"") + title + QStringLiteral(" ") + translated(tr, card_texts::game) +
              QStringLiteral("\""),
          tr.translate(website)};
}

QVariantMap footerPanel(const CardInputs& in) {
  const FooterLines lines = footerLines(in.s, in.tr, in.website);
  return {{QStringLiteral("darkPrimary"), in.colours.darkPrimary},
          {QStringLiteral("byline"), styledText(lines.byline, kByline)},
          {QStringLiteral("searchIcon"), icon("search", kSearchIconSize)},
          {QStringLiteral("search"), styledText(lines.search, kSearch)},
          {QStringLiteral("webIcon"), icon("web", kWebIconSize)},
          {QStringLiteral("website"), styledText(lines.website, kWebsite)}};
}

QVariantMap logo(const CardInputs& in, Logo which) {
  // Any value but profileService ends at the app mark, so a further logo needs a branch of its own
  // here.
  const LogoDef& def = which == Logo::profileService ? kProfileServiceLogo : kAppMarkLogo;
  QVariantMap content{{QStringLiteral("source"), layout::assetUrl(def.image)},
                      {QStringLiteral("radius"), def.radius},
                      {QStringLiteral("backdrop"), def.backdrop},
                      {QStringLiteral("opacity"), def.opacity}};
  if (def.caption) {
    content.insert(QStringLiteral("caption"),
                   styledText(translated(in.tr, def.caption->text), def.caption->style));
    // The place goes in only together with the caption, so a map holds both keys or neither.
    content.insert(QStringLiteral("captionPlace"), def.caption->place);
  }
  return content;
}

}  // namespace lumvarro::card
