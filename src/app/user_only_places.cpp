/*
 * Answers questions of ownership on Unix from file status and socket credentials, comparing the
 * owner found with the user passed in. The path checks share one lookup that does not follow
 * links, and a path it cannot read is refused. On other platforms the checks refuse everything.
 */
#include "app/user_only_places.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace lumvarro {

#ifdef Q_OS_UNIX

namespace user_only_places {

// What is at `path` itself, links not followed.
std::optional<struct stat> entryAt(const QString& path) {
  struct stat entry {};
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &entry) != 0)
    return std::nullopt;
  return entry;
}

// A link to a folder fails here, as the entry describes the link itself.
bool isFolderOf(const std::optional<struct stat>& entry, UserId user) {
  return entry && S_ISDIR(entry->st_mode) && entry->st_uid == user;
}

}  // namespace user_only_places

// The real user id, not the effective one.
UserId currentUserId() {
  return ::getuid();
}

bool isUsersRuntimeFolder(const QString& path, UserId user) {
  const auto entry = user_only_places::entryAt(path);
  // isFolderOf() is false for an empty entry, so it must come first. Mode 0755 passes, 0775 does
  // not.
  return user_only_places::isFolderOf(entry, user) && (entry->st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool makeUserOnlyFolder(const QString& path, UserId user) {
  constexpr mode_t kUserOnly = S_IRWXU;
  const QByteArray name = QFile::encodeName(path);
  // A folder made here is ours: its mode is set past the umask, which may have taken bits away.
  if (!path.isEmpty() && ::mkdir(name.constData(), kUserOnly) == 0)
    ::chmod(name.constData(), kUserOnly);
  // Looked up again whether or not mkdir succeeded, so new and existing folders meet the same
  // test. The mask 07777 includes the set-id and sticky bits: 01700 is refused.
  const auto entry = user_only_places::entryAt(path);
  return user_only_places::isFolderOf(entry, user) && (entry->st_mode & 07777) == kUserOnly;
}

bool isUsersSocketFile(const QString& path, UserId user) {
  const auto entry = user_only_places::entryAt(path);
  return entry && S_ISSOCK(entry->st_mode) && entry->st_uid == user;
}

std::optional<UserId> peerUserOf(qintptr socketDescriptor) {
  if (socketDescriptor < 0) return std::nullopt;
  const int descriptor = static_cast<int>(socketDescriptor);
#ifdef SO_PEERCRED
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  // A shorter answer could leave the zeroed uid in place, which would read as user 0.
  if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
      size != sizeof(credentials))
    return std::nullopt;
  return credentials.uid;
#else
  uid_t uid = 0;
  gid_t gid = 0;
  if (::getpeereid(descriptor, &uid, &gid) != 0) return std::nullopt;
  return uid;
#endif
}

#else

// Where no user owns a file, nothing is trusted: each start runs alone.
UserId currentUserId() {
  // The value does not matter, as the checks below ignore the user.
  return 0;
}
bool isUsersRuntimeFolder(const QString&, UserId) {
  return false;
}
bool makeUserOnlyFolder(const QString&, UserId) {
  return false;
}
bool isUsersSocketFile(const QString&, UserId) {
  return false;
}
std::optional<UserId> peerUserOf(qintptr) {
  return std::nullopt;
}

#endif

}  // namespace lumvarro
