// The room server's chat: a line (1), a face (2) and a voice message announced after its upload (3). Every message
// is shown when the server relays it, the player's own too.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct ChatConst : BaseConst {
    static constexpr char MSG_VAL[] = "chat";
    static constexpr char CMD_MSG_TALK[] = "1";
    static constexpr char CMD_MSG_FACE[] = "2";
    static constexpr char CMD_MSG_RECORD[] = "3";

    static constexpr char DATA[] = "chat_data";
    static constexpr char FACE_ID[] = "face_id";
    static constexpr char CHAT_CONTENT[] = "chat_content";
    static constexpr char RECORD_ID[] = "record_id";
    static constexpr char RECORD_DATA_TOTAL_LEN[] = "record_data_len";
    static constexpr char RECORD_SEND_COUNT[] = "record_send_count";
    static constexpr char RECORD_DATA_IDX[] = "record_data_idx";
    static constexpr char RECORD_CLIP_DURATION[] = "record_clip_duration";
    static constexpr char RECORD_CNT[] = "record_cnt";
    static constexpr char RECORD_DATA_LENGTH[] = "record_data_length";
    static constexpr char RECORD_FILE[] = "record_file";

    /// The samples of a chunk, and the rate they are at.
    static constexpr int SAMPLES = 640, FREQUENCY = 16000;
    /// The most chunks that a message may have: ten seconds.
    static constexpr int MAX_CHUNKS = 250;
    /// The most parts that a message may be announced in.
    static constexpr int MAX_SEND_COUNT = 250;
    /// The version under which voice files are downloaded.
    static constexpr int RECORD_VERSION = 2;
};

}  // namespace tamsel
