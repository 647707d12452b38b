/*
 * Fills a pager with video cards from two independent requests, one for the list and one for the
 * number of pages. They may finish in either order, since the list result carries no count and the
 * count touches neither the items nor the loading state. Bodies are decoded in the background, and
 * the callbacks hold a QPointer because the page can close first. A failed list can be retried,
 * and that retry also repeats the count request while no count has come.
 */
#include "pages/videos/video_page_model.h"

#include <QDebug>
#include <QPointer>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/services/background_work.h"
#include "pages/shared_builds/shared_build_texts.h"

namespace lumvarro {
namespace {

namespace t = shared_build_texts;

// An absent field becomes an empty string, which isWebAddress() rejects, so a missing link needs
// no case of its own.
QString text(const std::optional<std::string>& value) {
  return value ? QString::fromStdString(*value) : QString();
}

QString logged(const content::ListAnswer<content::DVideo>& list) {
  return QString::fromStdString(list.error);
}

}  // namespace

// The two flags for the build part follow different rules. hasBuild needs an http or https link,
// whereas showDescription needs only that both fields were present in the item. A build link of
// "abc" with a description therefore gives no button but still shows the description.
QVariantMap videoCard(const content::DVideo& video) {
  const QString cover = text(video.videoimagelink);
  const QString videolink = text(video.videolink);
  const QString buildlink = text(video.buildlink);
  // A link the browser is not given shows no button.
  return {{QStringLiteral("title"), text(video.title)},
          {QStringLiteral("user"), text(video.user)},
          {QStringLiteral("videolink"), videolink},
          {QStringLiteral("hasVideo"), isWebAddress(videolink)},
          {QStringLiteral("cover"), isWebAddress(cover) ? cover : QString()},
          {QStringLiteral("buildlink"), buildlink},
          {QStringLiteral("hasBuild"), isWebAddress(buildlink)},
          {QStringLiteral("description"), text(video.description)},
          {QStringLiteral("showDescription"),
           video.buildlink.has_value() && video.description.has_value()}};
}

// The loader given to pager_ uses services_, which is declared before it and so is already set. It
// first runs at reload() in the body.
VideoPageModel::VideoPageModel(ContentServices services, QObject* parent)
    : QObject(parent),
      services_(services),
      pager_(
          [this](int page, ListPager::Done done) {
            fetchContent(
                services_, content::videoListQuery(page),
                [self = QPointer<VideoPageModel>(this), done = std::move(done)](HttpAnswer answer) {
                  if (!self) return;  // the page is gone
                  if (!answer.answered) {
                    qCWarning(lcPages).noquote() << "Videos not loaded:" << answer.failure;
                    // The pager must hear about a failure too; without this call it would stay in
                    // its loading state.
                    done({});
                    return;
                  }
                  runInBackground(
                      self.data(),
                      [answer = std::move(answer)] {
                        return content::decodeVideoList(answer.status, answer.body.toStdString());
                      },
                      [done](const content::ListAnswer<content::DVideo>& list) {
                        if (!list.items) {
                          qCWarning(lcPages).noquote() << "Videos not loaded:" << logged(list);
                          done({});
                          return;
                        }
                        if (list.beyondPage > 0)
                          qCDebug(lcPages)
                              << "Videos beyond the page, not read:" << list.beyondPage;
                        QVariantList cards;
                        for (const content::DVideo& video : *list.items)
                          cards.push_back(videoCard(video));
                        // nullopt leaves the pager's count as fetchPageCount() set it. A number
                        // here would overwrite that one.
                        done({std::nullopt, cards});
                      });
                });
          },
          this) {
  connect(&services_.tr, &Translator::languageChanged, this, &VideoPageModel::textsChanged);
  // ListPager::retry() emits this before it reloads, so the count request goes out ahead of the
  // list request. Once a count is known, a retry asks for the list alone.
  connect(&pager_, &ListPager::retried, this, [this] {
    if (!countKnown_) fetchPageCount();
  });
  fetchPageCount();
  pager_.reload();
}

QVariantMap VideoPageModel::texts() const {
  const Translator& tr = services_.tr;
  return {{QStringLiteral("title"), translated(tr, t::recommendedVideo)},
          {QStringLiteral("openVideo"), translated(tr, t::openVideo)},
          {QStringLiteral("openBuild"), translated(tr, t::openBuild)},
          {QStringLiteral("failedToLoad"), translated(tr, t::failedToLoad)},
          {QStringLiteral("retry"), translated(tr, t::retry)}};
}

// Until this succeeds the pager keeps its initial count of 1, so it reads "1/1" and cannot go
// forward.
void VideoPageModel::fetchPageCount() {
  fetchContent(services_, content::videoCountQuery(),
               [self = QPointer<VideoPageModel>(this)](HttpAnswer answer) {
                 // A failed count is not shown to the player. countKnown_ stays false, which is
                 // what lets the next retry ask again.
                 if (!self || !answer.answered) return;
                 // The model is passed as the context of the work, and the last step uses self
                 // without checking it again, so it relies on that step not running once the model
                 // is gone.
                 runInBackground(
                     self.data(),
                     [answer = std::move(answer)] {
                       return content::decodePageCount(answer.status, answer.body.toStdString());
                     },
                     [self](const content::ListAnswer<content::DVideo>& count) {
                       qCDebug(lcPages).noquote()
                           << "Video pages:"
                           << (count.pageCount ? QString::number(*count.pageCount) : logged(count));
                       if (!count.pageCount) return;
                       // Set only after a count was really read; setting it earlier would stop
                       // retries from asking. An answer of 12 turns "1/1" into "1/12".
                       self->countKnown_ = true;
                       self->pager_.setPageCount(*count.pageCount);
                     });
               });
}

void VideoPageModel::open(const QString& address) {
  openWebAddress(services_, address);
}

}  // namespace lumvarro
