"""A server of the user's own that speaks OpenAI's interface, in a whole engine and by itself."""

import ipaddress
import json
import re
import socket
import subprocess

import pytest
from cloud_service import TEXT, CloudService, OwnServer, finish, info
from engine_process import FOLDER, exists
from sound import RATE, until
from spoken import without_silence
from tavin.synthesis.backend import Failure
from tavin.synthesis.backends import server
from tavin.synthesis.backends.cloud import Service, peer_of
from tavin.synthesis.backends.server import synthesizer
from tavin.synthesis.backends.server.synthesizer import OwnService, Synthesizer, is_near, voice_of

README = FOLDER / "README.md"
VOICES = "/voices?engine=server"
ENGLISH = "This sentence is so long that everybody can tell that it was written in English."


@pytest.fixture
def service():
    service = CloudService(handler=OwnServer)
    service.voices = {"voices": ["af_heart", "bm_george"]}
    yield service
    service.end()


@pytest.fixture
def begin(new_engine, service):
    """An engine whose settings describe the service, with changes."""

    def start(chosen=True, **changes):
        engine = new_engine()
        described = {"address": service.url, "name": "Workshop", "model": "kokoro", **changes}
        engine.settings.parent.mkdir(parents=True)
        engine.settings.write_text(json.dumps({"server": described, "engine": "server" if chosen else "espeak"}))
        return engine.start()

    return start


def test_it_is_an_engine_of_its_own_with_the_servers_name(begin, service, recorder):
    service.seconds = 1
    engine = begin()
    assert info(engine, "server") == {"name": "server", "label": "Workshop", "available": True}
    assert engine.status()["engine"] == "server"
    assert finish(engine, "One. Two, and more.")["error"] is None
    spoken = [body for _, body in service.requests if body]
    assert [body["input"] for body in spoken] == ["One.", "Two, and more."]
    assert {(body["model"], body["voice"]) for body in spoken} == {("kokoro", "af_heart")}
    recorder.quiet_for(0.5)
    assert len(without_silence(recorder.samples)) / RATE == pytest.approx(2, abs=0.03)


def test_without_a_description_there_is_none(engine):
    assert [entry["name"] for entry in engine.status()["engines"]][-1] == "openai"
    assert engine.post("/config", engine="server")[0] == 400


def test_nothing_is_asked_of_it_before_it_is_chosen(begin, service):
    engine = begin(chosen=False)
    assert finish(engine, "Hello.")["error"] is None
    assert finish(engine, "ข้อความภาษาไทย")["error"] is None
    assert service.connections == 0


def test_a_text_in_any_language_goes_to_the_chosen_one(begin, service):
    engine = begin()
    assert finish(engine, "Dieser Satz ist ganz und gar auf Deutsch geschrieben.")["error"] is None
    assert len(service.texts()) == 1


@pytest.mark.parametrize("language", ["English", "multilingual", "mul", "und"])
def test_a_language_that_is_none_does_not_keep_a_text_from_the_chosen_voice(begin, service, language):
    service.voices = {"voices": [{"id": "anna", "language": language}]}
    engine = begin()
    assert [voice["name"] for voice in engine.request("GET", VOICES)[1]] == ["anna"]
    assert finish(engine, ENGLISH)["error"] is None
    assert service.texts() == [ENGLISH]


@pytest.mark.parametrize(
    "told, known",
    [("en_US", "en-us"), ("de", "de"), ("deu", "de"), ("zh-CN", "cmn-cn"), ("es-419", "es-419")]
    + [("zh-Hans-CN", "cmn-hans-cn")]
    + [("English", ""), ("multilingual", ""), ("xx", ""), ("mul", ""), ("e", ""), ("en, fr", ""), ("C", "")],
)
def test_which_languages_of_voices_are_believed(told, known):
    assert voice_of({"id": "anna", "language": told})["language"] == known


@pytest.mark.parametrize("status", [401, 403])
def test_a_server_that_wants_a_key_is_told_so_and_asked_again(begin, service, status):
    engine = begin()
    service.trouble = status
    error = f"Workshop wants a key, which Tavin does not send (HTTP {status})."
    assert engine.request("GET", VOICES) == (400, {"error": error})
    assert finish(engine, "Hello.")["error"] == error
    service.trouble = None
    assert engine.request("GET", VOICES)[0] == 200


def test_the_name_is_its_host_where_none_is_given():
    assert server.backend({"address": "https://gpu.local:8880"}).label == "gpu.local:8880"


@pytest.mark.parametrize(
    "answer, names",
    [
        (["anna", "bert"], ["anna", "bert"]),
        ({"voices": [{"id": "a/1", "name": "Anna"}, {"voice_id": "b2", "name": "Bert"}]}, ["Anna", "Bert"]),
        ({"voices": [{"name": "de-1", "language": "de_DE"}]}, ["de-1 – Deutsch (Deutschland)"]),
        ({"voices": ["anna", "anna", 7, None, "", {"x": 1}, "a\nb", "v" * 1000]}, ["anna"]),
    ],
)
def test_its_voices_are_asked_for(begin, service, answer, names):
    service.voices = answer
    assert [voice["name"] for voice in begin().request("GET", VOICES)[1]] == names


def test_a_server_that_lists_none_has_openais(begin, service):
    service.voices = None
    assert "alloy" in [voice["id"] for voice in begin().request("GET", VOICES)[1]]


@pytest.mark.parametrize("answer", [{}, [], [None], {"voices": 7}, "voices"])
def test_a_list_that_is_none_is_an_error_that_names_it(begin, service, answer):
    service.voices = answer
    code, told = begin().request("GET", VOICES)
    assert code == 400 and told["error"].startswith("Workshop")


def test_the_settings_may_name_the_voices(begin, service):
    engine = begin(voices=["mine", "yours"])
    assert [voice["id"] for voice in engine.request("GET", VOICES)[1]] == ["mine", "yours"]
    assert engine.post("/config", voice="yours")[0] == 200
    assert finish(engine, "Hello.")["error"] is None
    assert [(path, body["voice"]) for path, body in service.requests] == [("/v1/audio/speech", "yours")]


def test_the_samples_rate_is_as_described(begin, service, recorder):
    service.seconds = 2
    engine = begin(rate=48000)
    assert finish(engine, "Hello.")["error"] is None
    recorder.quiet_for(0.5)
    assert len(without_silence(recorder.samples)) / RATE == pytest.approx(1, abs=0.03)


@pytest.mark.parametrize("trouble", [401, 500, "cut", "page", "encoded", "empty", "close"])
def test_an_error_ends_the_text_and_names_the_server(begin, service, trouble):
    engine = begin()
    assert engine.request("GET", VOICES)[0] == 200
    service.trouble = trouble
    assert finish(engine, TEXT)["error"].startswith("Workshop ")
    service.trouble = None
    assert finish(engine, "Hello.")["error"] is None


def test_a_server_that_is_down_is_told_and_asked_again(begin, service):
    with socket.socket() as held:
        held.bind(("127.0.0.1", 0))
        engine = begin(address=f"http://127.0.0.1:{held.getsockname()[1]}")
        assert "Workshop cannot be reached" in finish(engine, "Hello.")["error"]
        assert engine.request("GET", VOICES)[0] == 400


def test_a_stop_ends_the_request(begin, service):
    engine = begin()
    engine.request("GET", VOICES)
    service.trouble = "hang"
    engine.speak(TEXT)
    until(lambda: service.texts(), 5, "the request")
    (asked,) = engine.helpers("tavin.synthesis.worker", "server")
    engine.post("/stop")
    until(lambda: not exists(asked), 5, "the end of who asked")
    service.trouble = None
    assert finish(engine, "Hello.")["error"] is None


def test_the_choice_and_the_description_are_kept(begin, new_engine, service):
    engine = begin()
    assert engine.request("GET", VOICES)[0] == 200
    assert engine.post("/config", voice="bm_george", speed=1.5)[0] == 200
    engine.end()
    stored = json.loads(engine.settings.read_text())
    assert stored["server"] == {"address": service.url, "name": "Workshop", "model": "kokoro"}
    engine = new_engine().start()
    status = engine.status()
    assert (status["engine"], status["voice"], status["speed"]) == ("server", "bm_george", 1.5)


def test_what_is_written_there_meanwhile_stays(engine, new_engine, service):
    engine.post("/config", speed=2)
    stored = json.loads(engine.settings.read_text())
    engine.settings.write_text(json.dumps({**stored, "server": {"address": service.url}}))
    engine.post("/config", speed=1.5)
    engine.end()
    assert info(new_engine().start(), "server")["available"]


def test_a_wrong_description_is_told_and_costs_nothing_else(begin):
    engine = begin(address="ftp://gpu.local")
    status = engine.status()
    assert "engine.json" in status["error"] and "address" in status["error"]
    assert status["engine"] == "espeak"
    assert finish(engine, "Hello.")["error"] == status["error"], "who did not look yet sees it too"
    assert finish(engine, "Hello.")["error"] is None


def test_a_slip_in_the_description_costs_not_the_choice(begin, new_engine, service):
    engine = begin(address="gpu.local")
    assert engine.post("/config", speed=1.5)[0] == 200
    engine.end()
    stored = json.loads(engine.settings.read_text())
    assert stored["engine"] == "server"
    engine.settings.write_text(json.dumps({**stored, "server": {"address": service.url}}))
    engine = new_engine().start()
    assert (engine.status()["engine"], engine.status()["speed"]) == ("server", 1.5)


def test_another_engine_chosen_meanwhile_is_the_choice(begin):
    engine = begin(address="gpu.local")
    assert engine.post("/config", engine="espeak")[0] == 200
    assert json.loads(engine.settings.read_text())["engine"] == "espeak"


@pytest.mark.parametrize(
    "described, wrong",
    [
        (7, "object"),
        ({}, "address"),
        ({"address": 7}, "address"),
        ({"address": "gpu.local:8880"}, "address"),
        ({"address": "https://"}, "address"),
        ({"address": "https://user:secret@gpu.local"}, "address"),
        ({"address": "https://gpu.local:99999"}, "address"),
        ({"address": "https://gpu.local/v1?x=1"}, "address"),
        ({"address": "https://gpu local/v1"}, "address"),
        ({"address": "http://gpu.local:8880"}, "private_network"),
        ({"address": "https://gpu.local", "private_network": "yes"}, "private_network"),
        ({"address": "https://gpu.local", "name": "two\nlines"}, "name"),
        ({"address": "https://gpu.local", "name": " "}, "name"),
        ({"address": "https://gpu.local", "model": 1}, "model"),
        ({"address": "https://gpu.local", "voices": "anna"}, "voices"),
        ({"address": "https://gpu.local", "voices": ["anna", ""]}, "voices"),
        ({"address": "https://gpu.local", "voices": ["anna"] * 2001}, "voices"),
        ({"address": "https://gpu.local", "voices": ["ä" * 200] * 1000}, "voices"),
        ({"address": "https://gpu.local", "rate": 0}, "rate"),
        ({"address": "https://gpu.local", "rate": True}, "rate"),
    ],
)
def test_what_is_no_description(described, wrong):
    with pytest.raises(ValueError, match=wrong):
        server.backend(described)


@pytest.mark.parametrize(
    "described, address",
    [
        ({"address": "https://gpu.local"}, "https://gpu.local/v1"),
        ({"address": "https://gpu.local:8880/api/v1/"}, "https://gpu.local:8880/api/v1"),
        ({"address": "http://localhost:8880"}, "http://localhost:8880/v1"),
        ({"address": "http://[::1]:8880"}, "http://[::1]:8880/v1"),
        ({"address": "http://192.168.1.7:8880", "private_network": True}, "http://192.168.1.7:8880/v1"),
    ],
)
def test_addresses(described, address):
    backend = server.backend(described)
    assert json.loads(backend.environment[server.VARIABLE])["address"] == address
    assert not backend.local and not backend.takes_key


@pytest.mark.parametrize(
    "peer, near",
    [("127.0.0.1", True), ("192.168.1.7", True), ("10.1.2.3", True), ("fd00::7", True), ("fe80::7", True)]
    + [("172.16.0.1", True), ("172.32.0.1", False), ("169.254.1.1", True), ("100.64.0.7", True), ("::1", True)]
    + [("8.8.8.8", False), ("2001:4860::1", False), ("0.0.0.0", False), ("::", False)]
    # Private by other rules: through tunnels to anywhere, of documents and measurements, of no use.
    + [("2002:808:808::1", False), ("2001:0:4136:e378:8000:63bf:3fff:fdd2", False), ("64:ff9b::808:808", False)]
    + [("198.18.0.1", False), ("203.0.113.5", False), ("240.1.2.3", False), ("0.1.2.3", False)]
    + [("255.255.255.255", False)],
)
def test_what_a_private_network_is(peer, near):
    assert is_near(ipaddress.ip_address(peer)) == near


def test_the_readme_names_the_private_networks():
    """Loopback has a place of its own there: this machine."""
    line = next(line for line in README.read_text("utf-8").splitlines() if line.startswith("| `private_network` |"))
    named = [ipaddress.ip_network(network) for network in re.findall(r"[0-9a-f.:]+/\d+", line)]
    assert named == [network for network in synthesizer.NEAR if not network.is_loopback]


def test_without_tls_nothing_is_sent_to_another_machine(service):
    far = Service("Workshop", service.url, plain=lambda peer: False)
    with pytest.raises(Failure, match="without https"):
        far.fetch("/v1/audio/voices", {})
    assert service.requests == []


def test_where_it_would_have_to_be_is_told(monkeypatch, service):
    monkeypatch.setattr(synthesizer, "NEAR", [])
    described = server.backend({"address": service.url, "private_network": True})
    monkeypatch.setenv(server.VARIABLE, described.environment[server.VARIABLE])
    with pytest.raises(Failure, match="on this computer or in a private network"):
        Synthesizer().fetch_voices()


def test_on_this_machine_it_is_asked_without_a_proxy(monkeypatch):
    monkeypatch.setenv("https_proxy", "http://:80")
    monkeypatch.delenv("no_proxy", raising=False)
    with socket.socket() as held:
        held.bind(("127.0.0.1", 0))
        with pytest.raises(Failure, match="Connection refused"):
            OwnService("Workshop", f"https://127.0.0.1:{held.getsockname()[1]}").fetch("/voices", {})
    with pytest.raises(Failure, match="https_proxy names no proxy"):
        OwnService("Workshop", "https://gpu.local").fetch("/voices", {})


def test_an_address_within_the_other_protocol_is_the_inner_one():
    class Connected:
        def __init__(self, name):
            self.getpeername = lambda: (name, 1, 0, 0)

    assert not is_near(peer_of(Connected("::ffff:8.8.8.8")))
    assert is_near(peer_of(Connected("::ffff:10.0.0.1")))
    assert is_near(peer_of(Connected("fe80::1%lo")))


def test_its_address_is_in_no_process_list(begin, service):
    engine = begin()
    engine.request("GET", VOICES)
    helpers = engine.helpers("tavin.synthesis.worker", "server")
    assert helpers
    for pid in helpers:
        command = subprocess.run(["ps", "-o", "args=", "-p", str(pid)], capture_output=True, text=True, check=True)
        assert service.url not in command.stdout
