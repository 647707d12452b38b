#pragma once
// A port on 127.0.0.1 that refuses every connection, for the paths where a server cannot be
// reached: a socket holds it bound and never listens. A port left free by closing a server could
// be taken by another process's server before the test connects, which would then answer.

#include <QHostAddress>
#include <QTcpSocket>

namespace lumvarro::testing {

class RefusedPort {
 public:
  // Without the address-reuse option no other socket can bind the port while this one holds it.
  RefusedPort() {
    bound_ = socket_.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
  }

  bool bound() const { return bound_; }
  quint16 port() const { return socket_.localPort(); }

 private:
  QTcpSocket socket_;
  bool bound_ = false;
};

}  // namespace lumvarro::testing
