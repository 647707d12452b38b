#pragma once
// What only this user can reach: the folders, socket files and socket peers the single-instance
// hand-over trusts. Each check takes the user it expects, so that a test can name another one.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace lumvarro {

using UserId = unsigned int;

// The user this process runs as.
UserId currentUserId();

// The runtime folder is trusted when it is a folder itself (not a link to one), owned by `user`,
// and neither its group nor anyone else may write to it.
bool isUsersRuntimeFolder(const QString& path, UserId user);

// A folder of `user` alone: a folder itself, owned by `user`, with mode 0700. Made so when nothing
// is at `path`; whatever else is found there is left alone and refused.
bool makeUserOnlyFolder(const QString& path, UserId user);

// A socket file itself (not a link to one) owned by `user`.
bool isUsersSocketFile(const QString& path, UserId user);

// The user at the other end of a connected local socket; none where it cannot be told.
std::optional<UserId> peerUserOf(qintptr socketDescriptor);

}  // namespace lumvarro
