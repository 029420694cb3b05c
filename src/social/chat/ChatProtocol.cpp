/*
 * Carries the room's chat both ways. Lines and faces go straight out over the socket, while a
 * voice message is coded on a worker, written to a file, uploaded, and only then announced. On the
 * way in, ChatAction picks a parser by the command; lines and faces are passed on at once through
 * hooks. A voice announcement is checked first, its file is downloaded and decoded, and its
 * samples gather in a combiner kept by user and record id until every part is there.
 */
#include "social/chat/ChatProtocol.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "client/http/FileDto.h"
#include "client/resource/DownLoadData.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/FileConst.h"
#include "common/GameUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Background.h"
#include "game/tool/Flow.h"
#include "social/chat/FaceTables.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char UploadField[] = "file_key";
/// The seconds that a clip of a message holds.
constexpr int ClipSeconds = 10;

/// A message's samples coded, as its file holds them.
struct Coded {
    Bytes bytes;
    int length = 0, cnt = 0;
};

// Joins the chunks into one run of samples, codes it and writes the file to upload. A chunk of 640
// samples at 16000 a second lasts 0.04 seconds, so 25 chunks make one second.
Coded Code(const VoiceChunks& chunks, const std::string& localPath) {
    std::vector<float> joined;
    joined.reserve(chunks.size() * ChatConst::SAMPLES);
    for (const std::vector<float>& chunk : chunks) joined.insert(joined.end(), chunk.begin(), chunk.end());
    Coded coded;
    coded.cnt = static_cast<int>(chunks.size());
    coded.bytes = GameUtils::SpeexCompress(joined, coded.cnt, coded.length);
    // The stream does not create missing folders, so the user's record folder must exist before
    // the file is opened.
    std::filesystem::create_directories(std::filesystem::path(localPath).parent_path());
    std::ofstream(localPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(coded.bytes.data()), static_cast<std::streamsize>(coded.bytes.size()));
    return coded;
}

bool InRange(const JsonTable& data, const char* key, int low, int high) {
    // A whole number, whether it came as a number or as its text.
    const std::string text = data[key].ToString();
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return false;
    // The fallback lies just below the range, so a value that falls back on it is refused. With a
    // range of 1 to 250, "7" passes, "0" is too low, and "1.5" has already failed on its point.
    const int value = data.Int(key, low - 1);
    return value >= low && value <= high;
}

}  // namespace

Ptr<JSONObject> ChatDto::GetSendJSONObject() {
    if (cmd == ChatConst::CMD_MSG_TALK) return Request({{ChatConst::CHAT_CONTENT, txt}, {ChatConst::USER_ID, userId}});
    if (cmd == ChatConst::CMD_MSG_FACE) return Request({{ChatConst::FACE_ID, faceId}, {ChatConst::USER_ID, userId}});
    if (cmd == ChatConst::CMD_MSG_RECORD)
        return Request({{ChatConst::USER_ID, userId},
                        {ChatConst::RECORD_ID, recordId},
                        {ChatConst::RECORD_DATA_TOTAL_LEN, dataTotalLen},
                        {ChatConst::RECORD_SEND_COUNT, totalSendCount},
                        {ChatConst::RECORD_DATA_IDX, dataIndex},
                        {ChatConst::RECORD_CLIP_DURATION, recordClipLen},
                        {ChatConst::RECORD_CNT, cnt},
                        {ChatConst::RECORD_DATA_LENGTH, speexCompressedLength},
                        {ChatConst::RECORD_FILE, file}});
    // Any other command sends a request without fields of its own.
    return Request();
}

// Sending

std::string ChatLogic::RecordFile(int userId, int recordId) {
    // User 7 and record 3 give "record/7/record_3". The pattern in IsSoundAnnouncement expects
    // this very form, so the two must change together, or receivers drop the announcements.
    return "record/" + std::to_string(userId) + "/record_" + std::to_string(recordId);
}

void ChatLogic::Chat(const Ptr<ChatDto>& dto) {
    SendSocketRequest(dto, ChatConst::MSG_VAL, ChatConst::CMD_MSG_TALK);
}

void ChatLogic::UseFace(const Ptr<ChatDto>& dto) {
    SendSocketRequest(dto, ChatConst::MSG_VAL, ChatConst::CMD_MSG_FACE);
}

void ChatLogic::Record(const Ptr<ChatDto>& dto) {
    dto->recordId = gIdx++;
    // The whole message goes as a single part, number 0 of 1.
    dto->totalSendCount = 1;
    dto->dataIndex = 0;
    // Counted before the chunks are moved to the worker, which leaves the list empty. 50 chunks
    // give 32000; receivers refuse an announcement whose total is not its chunk count times 640.
    dto->dataTotalLen = static_cast<int>(dto->recordList.size()) * ChatConst::SAMPLES;
    dto->file = RecordFile(dto->userId, dto->recordId);
    DebugTool::Log("[ChatLogic.Record] chunks: {}", dto->recordList.size());
    const std::string localPath = Client().host->RwPath() + "/" + dto->file;
    // The worker has the message's own chunks; the recorder may start the next one at once.
    engine::Background::Compute([chunks = std::move(dto->recordList), localPath] { return Code(chunks, localPath); },
                                Callback([this, dto, localPath](Coded coded) {
                                    // Known only once the coding is done. Both go out with the
                                    // announcement, because the receiver needs them to decode the
                                    // file.
                                    dto->cnt = coded.cnt;
                                    dto->speexCompressedLength = coded.length;
                                    Upload(dto, localPath);
                                }));
}

void ChatLogic::Upload(const Ptr<ChatDto>& dto, const std::string& localPath) {
    const auto upload = Client().GetDto<FileDto>();
    upload->cmd = FileConst::CMD_UPLOAD;
    upload->userId = dto->userId;
    upload->file = dto->file;
    // The chat message travels with the upload, so that UploadRecodeEnd can announce it
    // afterwards.
    upload->param.emplace_back(dto);
    upload->netResponseCallback = Callback(&ChatLogic::UploadRecodeEnd);
    GameTool::UploadFile(UploadField, localPath, upload);
}

void ChatLogic::UploadRecodeEnd(BaseDto& upload) {
    DebugTool::Log("[ChatLogic.UploadRecodeEnd] {}", upload.IsSuccess());
    if (!upload.IsSuccess() || upload.param.empty()) return;  // nobody could download it
    // The cast must name the exact type that Upload stored; for any other it yields null, and
    // nothing is announced.
    const auto* chat = std::any_cast<Ptr<ChatDto>>(&upload.param.front());
    if (chat && *chat) SendSocketRequest(*chat, ChatConst::MSG_VAL, ChatConst::CMD_MSG_RECORD);
}

// Receiving

bool ArrayDataCombiner::SetDataPart(int index, std::span<const float> part) {
    // The bounds are checked because the index comes from an announcement and must not write past
    // the flags.
    if (index >= 0 && index < static_cast<int>(dataSetFlag.size())) dataSetFlag[index] = true;
    data.insert(data.end(), part.begin(), part.end());
    return IsIntegrity();
}

// With a send count of 1 the first part already completes the message; with 3, it waits until
// flags 0, 1 and 2 are all set.
bool ArrayDataCombiner::IsIntegrity() const {
    return std::ranges::all_of(dataSetFlag, [](bool set) { return set; });
}

Ptr<engine::AudioClip> ChatAction::MakeClip(const std::vector<float>& samples, const std::string& name) {
    // At most ten seconds, 160000 samples, go into the clip. The lower of the two counts is taken
    // because a span's first part may not be longer than the span.
    const std::size_t held = std::min<std::size_t>(samples.size(), ChatConst::FREQUENCY * ClipSeconds);
    return engine::AudioClip::FromSamples(name, std::span(samples).first(held), ChatConst::FREQUENCY);
}

// The announced duration is only a claim, so it is held between 0 and what the samples can fill. A
// claim of 12 seconds with 32000 samples becomes 2, and a claim of 1.5 stays.
float ChatAction::HeardSeconds(float claimed, std::size_t samples) {
    const float held = static_cast<float>(std::min<std::size_t>(samples, ChatConst::FREQUENCY * ClipSeconds));
    return std::clamp(claimed, 0.f, held / ChatConst::FREQUENCY);
}

// Checks an announcement before anything is stored or downloaded for it. The path must match as a
// whole, and the user id in it must be the announcing user's, so "record/7/record_3" is accepted
// from user 7 alone.
bool ChatAction::IsSoundAnnouncement(const JsonTable& data) {
    static const std::regex File(R"(record/(\d+)/record_\d+)");
    std::smatch match;
    const std::string file = data.Text(ChatConst::RECORD_FILE);
    if (!std::regex_match(file, match, File) || match[1] != data[ChatConst::USER_ID].ToString()) return false;
    // The order matters: the send count is checked first because it bounds the part index. A count
    // of 1 allows index 0 only.
    if (!InRange(data, ChatConst::RECORD_SEND_COUNT, 1, ChatConst::MAX_SEND_COUNT) ||
        !InRange(data, ChatConst::RECORD_DATA_IDX, 0, data.Int(ChatConst::RECORD_SEND_COUNT) - 1) ||
        !InRange(data, ChatConst::RECORD_CNT, 0, ChatConst::MAX_CHUNKS))
        return false;
    // The chunk count is known to be at most 250 here, so the product stays within 160000. For 50
    // chunks the total must be exactly 32000, and the coded length may be anything from 0 to that.
    const int most = data.Int(ChatConst::RECORD_CNT) * ChatConst::SAMPLES;
    return InRange(data, ChatConst::RECORD_DATA_TOTAL_LEN, most, most) &&
           InRange(data, ChatConst::RECORD_DATA_LENGTH, 0, most);
}

void ChatAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[ChatAction.DoSuccess] {}", dto.cmd);
    const JsonTable data = dto.Recd().Table(ChatConst::DATA);
    if (dto.cmd == ChatConst::CMD_MSG_FACE) return ParseUseFace(data);
    if (dto.cmd == ChatConst::CMD_MSG_TALK) return ParseChat(data);
    if (dto.cmd == ChatConst::CMD_MSG_RECORD) ParseRecordData(data);
}

void ChatAction::DoFail(BaseDto& dto) {
    DebugTool::Log("[ChatAction.DoFail] {}", dto.cmd);
}

void ChatAction::ParseChat(const JsonTable& data) {
    const auto dto = GetDto<ChatDto>();
    dto->userId = data.Int(ChatConst::USER_ID);
    dto->txt = data.Text(ChatConst::CHAT_CONTENT);
    ChatArrived(*dto);
}

void ChatAction::ParseUseFace(const JsonTable& data) {
    const auto dto = GetDto<ChatDto>();
    dto->userId = data.Int(ChatConst::USER_ID);
    dto->faceId = data.Int(ChatConst::FACE_ID);
    // The message carries only the face's id; the face itself is looked up in the local table.
    dto->face = FacePrototypeTable::i().GetPrototype(dto->faceId);
    if (dto->face) FaceArrived(*dto);  // a face that the table lacks has nothing to show
}

void ChatAction::ParseRecordData(const JsonTable& data) {
    if (!IsSoundAnnouncement(data)) return DebugTool::LogError("[ChatAction.ParseRecordData] dropped an unsound one");
    const auto dto = GetDto<ChatDto>();
    dto->userId = data.Int(ChatConst::USER_ID);
    dto->dataTotalLen = data.Int(ChatConst::RECORD_DATA_TOTAL_LEN);
    dto->totalSendCount = data.Int(ChatConst::RECORD_SEND_COUNT);
    dto->recordId = data.Int(ChatConst::RECORD_ID);
    dto->dataIndex = data.Int(ChatConst::RECORD_DATA_IDX);
    dto->speexCompressedLength = data.Int(ChatConst::RECORD_DATA_LENGTH);
    dto->cnt = data.Int(ChatConst::RECORD_CNT);
    dto->recordClipLen = data.Float(ChatConst::RECORD_CLIP_DURATION);
    dto->file = data.Text(ChatConst::RECORD_FILE);
    // Keeps the combiner that an earlier part of the same message has begun; a new one is made
    // only for the first part, sized by the announced total and send count.
    gUserClipDataDic[dto->userId].try_emplace(dto->recordId, dto->dataTotalLen, dto->totalSendCount);
    const auto download = New<DownLoadData>(dto->file, ChatConst::RECORD_VERSION, ResType::RES_DFT,
                                            Callback([this, dto](const Ptr<DownLoadData>& file) {
                                                if (file->IsDownLoaded()) DownRecordCallBack(dto, file->Content());
                                            }));
    EngineTools::GetNetWWW(download);
}

void ChatAction::DownRecordCallBack(const Ptr<ChatDto>& dto, const std::string& bytes) {
    auto& records = gUserClipDataDic[dto->userId];
    const auto combiner = records.find(dto->recordId);
    // The message may have been completed or dropped while this download was under way.
    if (combiner == records.end()) return;
    std::vector<float> samples;
    try {
        samples = GameUtils::SpeexDecompress(text::AsBytes(bytes), dto->cnt, dto->speexCompressedLength);
    } catch (const std::exception& error) {
        DebugTool::LogError("[ChatAction.DownRecordCallBack] {}: {}", dto->file, error.what());
        // The message cannot be completed without this part, so what was gathered of it is dropped
        // too.
        records.erase(combiner);
        return;
    }
    // Until the last part has come the samples stay in the combiner and nobody is told.
    if (!combiner->second.SetDataPart(dto->dataIndex, samples)) return;
    // The samples are taken out before the erase below, which destroys the combiner. The duration
    // is then limited by the joined samples, not by this part's alone.
    dto->data = combiner->second.Data();
    dto->recordClipLen = HeardSeconds(dto->recordClipLen, dto->data.size());
    records.erase(combiner);
    RecordArrived(*dto);
}

}  // namespace tamsel
