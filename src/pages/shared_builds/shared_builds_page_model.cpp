/*
 * Drives three lists from one character filter: two pagers that ask the back end, and the saved
 * builds read from the preferences. A filter change stores the new index first and then restarts
 * all three, because the loaders read the filter at the moment they send. Answers are decoded in
 * the background and come back as cards; late ones are dropped by the pagers' request number or by
 * savedReading_. Saved builds are also kept undecorated, so a language change can rebuild their
 * cards without reading the preferences again.
 */
#include "pages/shared_builds/shared_builds_page_model.h"

#include <QDebug>
#include <QPointer>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/record/record_reader.h"
#include "app/record_texts.h"
#include "app/services/app_settings.h"
#include "app/services/background_work.h"
#include "app/services/clipboard.h"
#include "app/services/preferences.h"
#include "engine/tables/characters.h"
#include "pages/shared_builds/build_cards.h"
#include "pages/shared_builds/shared_build_texts.h"

namespace lumvarro {
namespace {

namespace t = shared_build_texts;

}  // namespace

// The loaders capture this while members are still being built. That works because a pager calls
// its loader only on reload(), which first happens in the body.
SharedBuildsPageModel::SharedBuildsPageModel(ContentServices services, QObject* parent)
    : QObject(parent),
      services_(services),
      verified_(loader(true), this),
      community_(loader(false), this) {
  connect(&services_.tr, &Translator::languageChanged, this, &SharedBuildsPageModel::textsChanged);
  // Saved cards are built with the translator, so their texts go stale on a language change. With
  // savedShown_ false there are no cards to rebuild.
  connect(&services_.tr, &Translator::languageChanged, this, [this] {
    if (savedShown_) showSaved();
  });
  readSaved();
  verified_.reload();
  community_.reload();
}

// Index 0 is "ALL", which matches the initial filterIndex_; the character at table row n sits at
// index n + 1.
QStringList SharedBuildsPageModel::filterKeys() {
  QStringList keys{QString::fromUtf8(t::all)};
  for (const CharacterRow& row : characterTable) keys << QString::fromUtf8(row.key);
  return keys;
}

QVariantMap SharedBuildsPageModel::texts() const {
  const Translator& tr = services_.tr;
  return {{QStringLiteral("title"), translated(tr, t::zorurArez)},
          {QStringLiteral("verifiedHeading"), translated(tr, t::seeVerifiedBuilds)},
          {QStringLiteral("savedHeading"), translated(tr, t::seeSavedBuilds)},
          {QStringLiteral("everyoneHeading"), translated(tr, t::seeEveryonesBuilds)},
          {QStringLiteral("openLink"), translated(tr, t::openLink)},
          {QStringLiteral("copyPanel"), translated(tr, t::copyPanel)},
          {QStringLiteral("failedToLoad"), translated(tr, t::failedToLoad)},
          {QStringLiteral("retry"), translated(tr, t::retry)}};
}

QVariantList SharedBuildsPageModel::filterOptions() const {
  QVariantList options;
  // Only the label is translated. The value stays the raw key, so queries and comparisons do not
  // depend on the language.
  for (const QString& key : filterKeys())
    options.push_back(QVariantMap{{QStringLiteral("label"), services_.tr.translate(key)},
                                  {QStringLiteral("value"), key}});
  return options;
}

QString SharedBuildsPageModel::filter() const {
  // value() gives an empty string for an index outside the list instead of asserting.
  return filterKeys().value(filterIndex_);
}

void SharedBuildsPageModel::setFilterIndex(int index) {
  // Choosing the current filter again sends no requests, and an index outside the list, such as
  // -1, leaves everything as it was.
  if (index == filterIndex_ || index < 0 || index >= filterKeys().size()) return;
  filterIndex_ = index;
  qCDebug(lcPages).noquote() << filter();
  Q_EMIT filterChanged();
  readSaved();
  verified_.restart();
  community_.restart();
}

ListPager::Loader SharedBuildsPageModel::loader(bool verifiedList) {
  // Capturing this plainly is enough here, since the pagers that keep this function are members of
  // the model. The answer may outlive both, so the inner callback holds a QPointer.
  return [this, verifiedList](int page, ListPager::Done done) {
    const std::string filterKey = filter().toStdString();
    const std::string query = verifiedList ? content::verifiedQuery(page, filterKey)
                                           : content::communityQuery(page, filterKey);
    fetchContent(
        services_, query,
        [self = QPointer<SharedBuildsPageModel>(this), done = std::move(done)](HttpAnswer answer) {
          if (!self) return;  // the page is gone
          if (!answer.answered) {
            qCWarning(lcPages).noquote() << "Shared builds not loaded:" << answer.failure;
            // An empty result puts the pager into its failed state and leaves its page count
            // alone.
            done({});
            return;
          }
          // A list of up to the size cap is read off the window's thread.
          runInBackground(
              self.data(),
              [answer = std::move(answer)] {
                return content::decodeBuildList(answer.status, answer.body.toStdString());
              },
              [done](const content::ListAnswer<content::DBuild>& list) {
                if (!list.items)
                  qCWarning(lcPages).noquote() << "Shared builds not loaded:" << list.error.c_str();
                if (list.skipped > 0)
                  qCDebug(lcPages).noquote()
                      << "Shared builds left out:" << list.skipped << list.firstSkipped.c_str();
                if (list.beyondPage > 0)
                  qCDebug(lcPages) << "Shared builds beyond the page, not read:" << list.beyondPage;
                // The count is passed on even when the list failed: with a count of 7 and no
                // items, page 1 shows as failed but still reads "1/7".
                ListPager::Result result{list.pageCount, std::nullopt};
                if (list.items) result.items = buildCards(*list.items);
                done(std::move(result));
              });
        });
  };
}

// The preferences and the filter are read here, before the work is handed over, so the background
// step uses only its own copies.
void SharedBuildsPageModel::readSaved() {
  std::optional<QStringList> items = services_.preferences.stringList(QStringLiteral("items"));
  const std::string key =
      filter() == QString::fromUtf8(t::all) ? std::string() : filter().toStdString();
  // Two quick filter changes start readings 2 and 3; when reading 2 finishes, savedReading_ is
  // already 3 and its result is dropped.
  const int reading = ++savedReading_;
  // The saved builds are read off the window's thread; only the latest reading is shown, and a
  // page closed meanwhile takes none.
  runInBackground(
      this,
      [items = std::move(items), key] {
        std::optional<std::vector<content::SBuild>> builds;
        // No stored list stays nullopt and ends with savedShown_ false, while a stored but empty
        // list gives savedShown_ true with no cards.
        if (!items) return builds;
        // size() counts UTF-16 units, and each takes at least one byte in UTF-8, so a text over
        // the limit here is over it in bytes as well.
        std::vector<std::string> texts;
        // Measured before it is converted: a text longer than a record is none.
        for (const QString& item : *items)
          if (item.size() <= static_cast<qsizetype>(record::kMaxRecordBytes))
            texts.push_back(item.toStdString());
        builds = content::savedBuilds(texts);
        if (!key.empty())
          std::erase_if(*builds, [&key](const content::SBuild& b) { return b.character != key; });
        return builds;
      },
      [this, reading](const std::optional<std::vector<content::SBuild>>& builds) {
        if (reading != savedReading_) return;  // a later filter's reading follows
        savedShown_ = builds.has_value();
        savedBuilds_ = builds.value_or(std::vector<content::SBuild>());
        showSaved();
      });
}

void SharedBuildsPageModel::showSaved() {
  saved_ = buildCards(savedBuilds_, services_.tr);
  Q_EMIT savedChanged();
}

void SharedBuildsPageModel::copyPanel(const QString& buildinfo) {
  services_.clipboard.setText(buildinfo);
  services_.messages.showCopied();
}

// The path is translated, so the address follows the language shown. The id is percent-encoded to
// stay one path segment: "a/b" becomes "a%2Fb".
QString SharedBuildsPageModel::linkOf(const QString& id) const {
  QString website = services_.settings.websiteUrl.toString();
  while (website.endsWith(u'/')) website.chop(1);
  return website + translated(services_.tr, record_texts::buildPath) +
         QString::fromLatin1(QUrl::toPercentEncoding(id));
}

void SharedBuildsPageModel::openLink(const QString& id) {
  openWebAddress(services_, linkOf(id));
}

}  // namespace lumvarro
