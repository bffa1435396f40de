/*
 * Runs the socket to the backend and decides when a message may go out. Start registers the
 * handlers and opens the socket; once it is connected and a device id is known, CSInitSession asks
 * for a session, and the server's answer reaches StartSession, which sends the queue. Important
 * messages pass through the queue, are marked with the number of their emit, and leave it when
 * OnDelivered reports that number as read. Other messages are dropped with a warning when there is
 * no session.
 */
#include "services/backend/net_manager.h"

#include "engine/base/date_time.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/network.h"
#include "services/backend/account_manager.h"
#include "services/backend/server_messages.h"
#include "services/date_text.h"

namespace edgewise::Qornet {
namespace {

constexpr std::string_view kOutgoingColor = "#0092cc";
constexpr std::string_view kIncomingColor = "#779933";

std::unique_ptr<NetManager>& Stored() {
  return Engine::Local<std::unique_ptr<NetManager>>();
}

void Warn(std::string_view color, std::string_view line) {
  log::Warning("<color={}>{}</color>", color, line);
}

void LogMessage(std::string_view color, const IMessage& message, Payload fields) {
  // The fields came by value, so the mask changes the logged copy and the message that is sent
  // keeps its token.
  if (fields.contains("purchaseToken")) fields["purchaseToken"] = "***";
  Warn(color, DateText(DateTime::Now()));
  Warn(color, TypeName(typeid(message)));
  Warn(color, DictionaryUtils::ToJsonText(fields));
}

void LogOutgoing(const CSMessage& message) {
  if (log::IsEnabled()) LogMessage(kOutgoingColor, message, message.Encode());
}

template <class Message>
void Receive(const Payload& payload) {
  Message message;
  // Covers OnData as well as the decoding, so an event whose handler meets a bad payload is
  // skipped with a warning too. The log line comes before OnData and shows the fields as decoded,
  // defaults included.
  try {
    DictionaryUtils::Decode(message, payload);
    LogMessage(kIncomingColor, message, DictionaryUtils::encode(message));
    message.OnData();
  } catch (const PayloadError& error) {
    Warn(kIncomingColor, fmt::format("Skipped {}: {}", message.GetEvent(), error.what()));
  }
}

std::map<std::string, std::string> HandshakeQuery() {
  const platform::Platform& machine = Engine::Current().Platform();
  const TimeSpan utcOffset{machine.clock->UtcOffsetTicks()};
  return {{"version", machine.device->Facts().applicationVersion},
          {"platform", "android"},  // The real one travels in CSInitSession.
          {"timezone", std::to_string(static_cast<int>(utcOffset.TotalHours()))},
          {"language", machine.device->Facts().language},
          {"code", std::to_string(AccountManager::Instance().Code())}};
}

}  // namespace

NetManager::NetManager()
    : queueImportantMessage(*Engine::Current().Platform().files,
                            Engine::Current().Platform().IsDataFolderWritable()) {}

NetManager::~NetManager() {
  Close();
}

NetManager& NetManager::Instance() {
  // A call after Destroy makes a new instance, which has no address or socket until Start.
  if (!Stored()) Stored() = std::make_unique<NetManager>();
  return *Stored();
}

void NetManager::Destroy() {
  Stored().reset();
}

// The address is taken by value because Restart passes uri itself, which is assigned here.
void NetManager::Start(std::string address) {
  Close();
  uri = std::move(address);
  // Now, behind the loading screen, rather than in the middle of a duel.
  queueImportantMessage.ReadFile();
  const Engine& engine = Engine::Current();
  manager = engine.Platform().network->MakeSocketIo(
      uri, {.query = HandshakeQuery(), .seed = static_cast<std::uint32_t>(engine.Options().seed)});
  // Handlers go in before Open, so that the first events of the connection already find them.
  OnStartListening();
  LoadEvents();
  manager->Open();
  // Until an id is set, OnServerConnect asks for no session; OnDeviceId then does it when the
  // answer comes.
  if (!AccountManager::Instance().DeviceId()) RequestDeviceId();
}

void NetManager::Close() {
  isSessionStarted = false;
  // Tickets are event numbers of one connection and mean nothing on the next.
  queueImportantMessage.ForgetSent();
  if (manager) manager->Close();
}

// The client calls no handler once it is closed, so `this` cannot outlive the manager in them.
void NetManager::OnStartListening() {
  using enum platform::ConnectionEvent;
  const auto on = [this](platform::ConnectionEvent event, void (NetManager::*handler)()) {
    manager->On(event, [this, handler](const std::string&) { (this->*handler)(); });
  };
  on(Connect, &NetManager::OnServerConnect);
  on(Disconnect, &NetManager::OnServerDisconnect);
  on(Error, &NetManager::OnError);
  on(Reconnect, &NetManager::OnReconnect);
  on(Reconnecting, &NetManager::OnReconnecting);
  on(ReconnectAttempt, &NetManager::OnReconnectAttempt);
  on(ReconnectFailed, &NetManager::OnReconnectFailed);
  manager->OnDelivered([this](std::uint64_t read) { OnDelivered(read); });
}

void NetManager::LoadEvents() {
  ForEachMessageType(ServerMessages(),
                     [this]<class T>() { manager->On(std::string(T().GetEvent()), Receive<T>); });
}

void NetManager::RequestDeviceId() {
  // The answer may come after Destroy, so the reference is checked before use.
  const auto onAnswer = [self = Ref(this)](const std::string& id) {
    if (self) self->OnDeviceId(id);
  };
  // A placeholder still counts as an id, so a device without an advertising identifier gets its
  // session as well.
  if (!Engine::Current().Platform().device->RequestAdvertisingId(onAnswer)) OnDeviceId("UnSupported");
}

void NetManager::OnDeviceId(const std::string& id) {
  AccountManager::Instance().SetDeviceId(id);
  // With the socket open, OnServerConnect has already run without an id, so the session is asked
  // for here. Otherwise OnServerConnect will do it.
  if (IsSocketOpen()) CSInitSession().Send(false);
}

void NetManager::OnServerConnect() {
  // What the last connection was carrying may not have arrived.
  queueImportantMessage.ForgetSent();
  log::Info("Connected");
  log::Info("{}", IsSocketOpen() ? "True" : "False");
  manager->SetQuery("session", manager->Id());
  if (AccountManager::Instance().DeviceId()) CSInitSession().Send(false);
}

void NetManager::OnServerDisconnect() {
  log::Info("OnDisconnect");
}

void NetManager::OnError() {
  log::Info("OnError");
}

void NetManager::OnReconnect() {
  log::Info("Reconnected");
}

void NetManager::OnReconnecting() {
  // An open socket is not enough for IsOnline. After a reconnect, messages wait until the server
  // grants a session again.
  isSessionStarted = false;
  log::Info("Reconnecting");
}

void NetManager::OnReconnectAttempt() {
  log::Info("ReconnectAttempt");
}

void NetManager::OnReconnectFailed() {
  log::Info("ReconnectFailed");
}

void NetManager::OnDelivered(std::uint64_t read) {
  queueImportantMessage.Confirm(read);
}

void NetManager::StartSession() {
  // Set before PushQueue, which sends nothing unless IsOnline is true.
  isSessionStarted = true;
  PushQueue();
}

// An important message is queued even when online, since only the server's next heartbeat shows that it
// arrived; a link that drops before then would otherwise take it along.
void NetManager::Send(std::string_view eventName, const CSMessage& message, bool isImportant) {
  try {
    LogOutgoing(message);
    if (isImportant) {
      queueImportantMessage.Enqueue(message);
      // Sends from the oldest unsent message on, so the new one cannot overtake those before it.
      // It has been logged above, hence false.
      return EmitQueued(false);
    }
    const bool asksForSession = typeid(message) == typeid(CSInitSession);
    // CSInitSession may go without a session, since it is the message that asks for one.
    if ((IsOnline() || asksForSession) && Emit(eventName, message)) return;
    Warn(kOutgoingColor, "TarvelSDK: Not online");
  } catch (const std::exception& error) {
    Warn(kOutgoingColor, fmt::format("Send --- Exception: {}", error.what()));
  }
}

bool NetManager::Emit(std::string_view eventName, const CSMessage& message) {
  return manager && manager->Emit(std::string(eventName), message.Encode());
}

void NetManager::PushQueue() {
  queueImportantMessage.ReadFile();
  EmitQueued(true);
  // Emitting takes nothing out of the queue, so the file written here still holds the messages
  // just sent.
  queueImportantMessage.WriteToFile();
}

void NetManager::EmitQueued(bool logsEach) {
  while (queueImportantMessage.HasUnsent() && IsOnline()) {
    // With five lines and two tickets this is the third line. MarkSent adds a ticket, which moves
    // the next round on to the fourth.
    const std::unique_ptr<CSMessage> message = queueImportantMessage.NextUnsent();
    if (logsEach) LogOutgoing(*message);
    // A refused message gets no ticket and stays first in line for the next attempt.
    if (!Emit(message->GetEvent(), *message)) break;
    // Read right after the emit, so that the number is this message's own; another emit in between
    // would shift it.
    queueImportantMessage.MarkSent(manager->Emitted());
  }
}

}  // namespace edgewise::Qornet
