"""Writes a few well-formed inputs into the corpus folders under the working folder."""
from pathlib import Path


def pack(value):
    """MessagePack, for small numbers, short texts and small maps."""
    if isinstance(value, int):
        return bytes([value])
    if isinstance(value, str):
        return bytes([0xA0 + len(value)]) + value.encode()
    return bytes([0x80 + len(value)]) + b"".join(pack(key) + pack(member) for key, member in value.items())


def frames(*messages):
    return b"".join(len(pack(message)).to_bytes(4, "big") + pack(message) for message in messages)


SEEDS = {
    "json": [
        rb'{"ret_val":"0", "k":-1.5e3, "t":{"a":[true,false,null,{}], "s":"\u5c0f\ud83d\udc36\n"}}',
        b'{"k":"2024-05-15 12:00:00"}',
        b'{"k":"(1.5, 2, 3)"}',
        b'{"k":"5bCP54uX"}',
    ],
    "room": [
        frames(
            {"op": "create", "room": "den", "password": "paw", "maxUsers": 2},
            {"op": "join", "room": "den", "password": "paw"},
            {"op": "extension", "cmd": "chat", "params": {"cmd": "1", "req_id": "7", "text": "aGk=", "ids": "1,2"}},
            {"op": "leave"},
        ),
        frames({"op": "login", "zone": "101", "params": {"user_id": "10002", "login_rand": "1"}}),
    ],
}

for target, seeds in SEEDS.items():
    corpus = Path(f"{target}-corpus")
    corpus.mkdir(exist_ok=True)
    for number, seed in enumerate(seeds):
        (corpus / f"seed-{number}").write_bytes(seed)
