#pragma once
// The shared-builds page: a character filter over the verified builds, the user's saved builds and
// every player's shared builds; the two back-end lists are paged.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "pages/shared_builds/content_list.h"
#include "pages/shared_builds/content_services.h"
#include "pages/shared_builds/list_pager.h"

namespace lumvarro {

class SharedBuildsPageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY textsChanged)
  Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
  Q_PROPERTY(ListPager* verified READ verified CONSTANT)
  Q_PROPERTY(ListPager* community READ community CONSTANT)
  Q_PROPERTY(bool savedShown READ savedShown NOTIFY savedChanged)
  Q_PROPERTY(QVariantList saved READ saved NOTIFY savedChanged)
 public:
  // Starts all three lists for filter "ALL", page 1.
  SharedBuildsPageModel(ContentServices services, QObject* parent = nullptr);

  // "ALL", then every character key in the character table's order.
  static QStringList filterKeys();

  QVariantMap texts() const;
  QVariantList filterOptions() const;
  int filterIndex() const { return filterIndex_; }
  QString filter() const;
  // A new filter: both back-end lists go back to page 1 and the saved builds are read again. The
  // saved builds are read off the window's thread: savedChanged() tells when they are there.
  void setFilterIndex(int index);
  ListPager* verified() { return &verified_; }
  ListPager* community() { return &community_; }
  bool savedShown() const { return savedShown_; }
  QVariantList saved() const { return saved_; }

  // Puts a card's record text on the clipboard, unchanged.
  Q_INVOKABLE void copyPanel(const QString& buildinfo);
  // Opens the shared build's page on the maker's website.
  Q_INVOKABLE void openLink(const QString& id);
  // The address "Open Link" opens for a shared build.
  QString linkOf(const QString& id) const;

 Q_SIGNALS:
  void textsChanged();
  void filterChanged();
  void savedChanged();

 private:
  ListPager::Loader loader(bool verifiedList);
  void readSaved();
  // The saved cards in the language shown.
  void showSaved();

  ContentServices services_;
  int filterIndex_ = 0;
  ListPager verified_;
  ListPager community_;
  bool savedShown_ = false;
  std::vector<content::SBuild> savedBuilds_;  // the builds the saved cards show
  QVariantList saved_;
  int savedReading_ = 0;  // counts the readings of the saved builds started
};

}  // namespace lumvarro
