// What the chat sends over the room server and where its relays go. A voice message is joined, coded and written on
// a worker, uploaded, and announced once the upload has gone through; each listener downloads and decodes it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/Protocol.h"
#include "common/Hook.h"
#include "social/chat/ChatConst.h"

namespace engine {
class AudioClip;
}

namespace tamsel {

class FaceData;

using VoiceChunks = std::vector<std::vector<float>>;

class ChatDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int faceId = 0;
    std::string txt;
    std::vector<float> data;  ///< The chunks joined, or the message as it was received.
    int dataTotalLen = 0;
    int totalSendCount = 1;
    int dataIndex = 0;
    int recordId = 0;
    VoiceChunks recordList;  ///< The recorder's chunks, the sender's own copy.
    float recordClipLen = 0;
    int speexCompressedLength = 0;
    int cnt = 0;
    std::string file;    ///< The voice file's path on the server.
    Ptr<FaceData> face;  ///< The face of a relayed command 2, if the table has it.
};

/// "park" 9: the style of the bubble over the player's dog.
class BubbleDto final : public BaseDto {
public:
    static constexpr char MSG_VAL[] = "park", CMD_SET_BUBBLE[] = "9", BUBBLE_TYPE[] = "bubble_type";

    Ptr<JSONObject> GetSendJSONObject() override {
        return Request({{BaseConst::USER_ID, userId}, {BUBBLE_TYPE, bubbleType}});
    }

    int bubbleType = 1;
};

class ChatLogic final : public ABaseLogic {
public:
    void SetBubble(const Ptr<BubbleDto>& dto) { SendSocketRequest(dto, BubbleDto::MSG_VAL, BubbleDto::CMD_SET_BUBBLE); }
    void Chat(const Ptr<ChatDto>& dto);
    void UseFace(const Ptr<ChatDto>& dto);
    /// Codes and writes the message on a worker, then uploads it.
    void Record(const Ptr<ChatDto>& dto);
    /// The upload's reply: only one that went through is announced.
    void UploadRecodeEnd(BaseDto& upload);

    /// The server's path of a voice message of the player's.
    static std::string RecordFile(int userId, int recordId);

private:
    void Upload(const Ptr<ChatDto>& dto, const std::string& localPath);

    int gIdx = 0;  ///< The number of the player's next voice message in this run.
};

/// The parts of a message that is announced in several, joined in the order they come.
class ArrayDataCombiner {
public:
    ArrayDataCombiner(int dataLen, int arrayLen) : dataTotalLen(dataLen), dataSetFlag(std::max(arrayLen, 0)) {}
    /// Whether the message is whole.
    bool SetDataPart(int index, std::span<const float> part);
    bool IsIntegrity() const;
    const std::vector<float>& Data() const { return data; }

private:
    int dataTotalLen;
    std::vector<float> data;
    std::vector<bool> dataSetFlag;
};

class ChatAction final : public AbstractBaseAction {
public:
    /// A line, a face and a whole voice message have come; the room's scene shows them.
    static inline Hook<void(ChatDto&dto)> ChatArrived, FaceArrived, RecordArrived;

    /// A playable clip of a message's samples: 16 kHz, ten seconds at most.
    static Ptr<engine::AudioClip> MakeClip(const std::vector<float>& samples, const std::string& name);
    /// The seconds that a message lasts as heard: what its sender says, but no more than its clip holds.
    static float HeardSeconds(float claimed, std::size_t samples);
    /// Whether a peer's announcement may be downloaded: its file in the sender's own folder, its counts in range.
    static bool IsSoundAnnouncement(const JsonTable& data);

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;

    void ParseChat(const JsonTable& data);
    void ParseUseFace(const JsonTable& data);
    void ParseRecordData(const JsonTable& data);
    void DownRecordCallBack(const Ptr<ChatDto>& dto, const std::string& bytes);

    std::map<int, std::map<int, ArrayDataCombiner>> gUserClipDataDic;
};

}  // namespace tamsel
