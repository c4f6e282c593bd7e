/*
 * Turns lists of voices into sound through OpenAL. Play matches the voices by id against the
 * channels still open, so a channel lives from its voice's first appearance until the voice is
 * left out and is not ringing out. WAV clips share one buffer per file, while streamed clips are
 * decoded into a short queue that Adjust tops up, so a stream runs dry unless Play keeps being
 * called. OpenAL's source and buffer calls act on the current context, which is why Play and the
 * destructor select theirs first.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <deque>

#include "engine/audio/OggStream.h"

namespace engine {
namespace {

// Streams are refilled once a frame, so the queue has to outlast the longest stall: a scene load.
constexpr float StreamPieceSeconds = 0.25f;
// Together 8 pieces of 0.25 seconds hold 2 seconds of sound at normal pitch.
constexpr size_t StreamPieces = 8;

/// An open device with its context.
class Context {
public:
    Context(ALCdevice* device, std::vector<ALCint> attributes) : _device(device) {
        // The list is pairs of name and value closed by a single 0, so callers pass theirs without
        // the 0.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        _context = alcCreateContext(device, attributes.data());
    }
    Context(const Context&) = delete;
    ~Context() {
        // The context has to be let go before it can be destroyed, and the device closes only
        // after its context is gone.
        alcMakeContextCurrent(nullptr);
        if (_context) alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }
    bool MakeCurrent() const { return _context && alcMakeContextCurrent(_context); }

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

/// Samples handed over to the mixer.
class Buffer {
public:
    explicit Buffer(const Samples& samples) {
        alGenBuffers(1, &_id);
        // OpenAL copies the values here, so the samples may be dropped as soon as the buffer
        // exists.
        alBufferData(_id, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Values.data(),
                     static_cast<ALsizei>(std::span(samples.Values).size_bytes()), samples.Rate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &_id); }

    ALuint Id() const { return _id; }

private:
    ALuint _id = 0;
};

/// Plays one voice, from a whole buffer or, without one, from the clip's stream.
class Channel {
public:
    Channel(const Voice& voice, const Buffer* whole) {
        // Opening the file can throw, and a constructor that throws gets no destructor call, so
        // this comes before there is a source to delete.
        if (!whole) _stream.emplace(voice.Clip->File()).Seek(voice.Time);
        alGenSources(1, &_source);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (whole) {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole->Id()));
            alSourcef(_source, AL_SEC_OFFSET, voice.Time);
        }
        // For a stream this also queues the first piece and starts the source, so only a whole
        // buffer needs starting below.
        Adjust(voice);
        if (whole) alSourcePlay(_source);
    }
    Channel(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &_source); }

    // Pan has to lie within -1 and 1 for the root below to exist. A pan of 0.6 puts the source at
    // 0.6 to the right and 0.8 ahead, which is again a distance of 1.
    void Adjust(const Voice& voice) {
        alSourcef(_source, AL_GAIN, voice.Gain);
        alSourcef(_source, AL_PITCH, voice.Pitch);
        // On the unit circle around the listener, where the mixer pans but does not attenuate.
        alSource3f(_source, AL_POSITION, voice.Pan, 0, -std::sqrt(1 - voice.Pan * voice.Pan));
        // A stream is looped by rewinding the decoder, as OpenAL's own looping would repeat just
        // the queued pieces.
        if (_stream)
            Refill(voice.Loop);
        else
            alSourcei(_source, AL_LOOPING, voice.Loop);
    }

    void RingOut() { _ringsOut = true; }
    // A voice left out of Play is no longer adjusted, so a stream plays out just what is already
    // queued. Once the source stops, the next Play removes the channel.
    bool IsRingingOut() const { return _ringsOut && Get(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Refill(bool loop) {
        // Read first: a source that runs dry after this is restarted next time, once its spent pieces are gone.
        const bool isPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
        // Pieces are spent in the order they were queued, so the one detached is the front of the
        // queue. It is detached before it is popped because OpenAL refuses to delete a buffer that
        // a source still holds.
        for (ALint spent = Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint id = 0;
            alSourceUnqueueBuffers(_source, 1, &id);
            _queue.pop_front();
        }
        // One piece a frame is enough to fill the queue, and spreads the decoding.
        if (_queue.size() < StreamPieces) QueuePiece(loop);
        // Serves the very first piece as well as a queue that ran dry.
        if (!isPlaying && !_queue.empty()) alSourcePlay(_source);
    }

    void QueuePiece(bool loop) {
        Samples piece = _stream->Read(StreamPieceSeconds);
        // An empty piece means the end of the file. Rewinding is tried once, so a file without any
        // samples leaves the queue as it is instead of looping here forever.
        if (piece.Values.empty() && loop) {
            _stream->Seek(0);
            piece = _stream->Read(StreamPieceSeconds);
        }
        if (piece.Values.empty()) return;
        // A deque leaves its elements in place when it grows at the end, which a buffer that can
        // be neither copied nor moved requires.
        const ALuint id = _queue.emplace_back(piece).Id();
        alSourceQueueBuffers(_source, 1, &id);
    }

    ALuint _source = 0;
    bool _ringsOut = false;
    std::optional<OggStream> _stream;
    // Destroyed after the destructor's body has deleted the source, so no piece is still attached
    // by then.
    std::deque<Buffer> _queue;
};

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so sources go
// before the buffers they play, and both before the context they belong to.
struct AudioOutput::State {
    Context Mixer;
    std::map<std::filesystem::path, Buffer> Buffers;
    std::map<std::uint64_t, Channel> Channels;

    // Null tells the channel to stream. A loaded buffer stays until the output closes, and map
    // entries do not move, so the pointer holds that long.
    const Buffer* WholeBuffer(const AudioClip& clip) {
        if (clip.IsStreamed()) return nullptr;
        auto found = Buffers.find(clip.File());
        if (found == Buffers.end()) found = Buffers.try_emplace(clip.File(), ReadWav(clip.File())).first;
        return &found->second;
    }
};

AudioOutput::AudioOutput(std::unique_ptr<State> state) : _state(std::move(state)) {}

AudioOutput::~AudioOutput() {
    // Another output may have been current since, and the members' deletions would then reach the
    // wrong context.
    _state->Mixer.MakeCurrent();
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    std::unique_ptr<State> state(new State{Context(device, {})});
    // On failure the state closes the context and the device on its way out.
    if (!state->Mixer.MakeCurrent()) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) throw std::runtime_error("Cannot open the loopback sound device");
    std::unique_ptr<State> state(
        new State{Context(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY, Samples().Rate})});
    if (!state->Mixer.MakeCurrent()) throw std::runtime_error("The loopback sound device refuses its format");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

void AudioOutput::Play(std::span<const Voice> voices) {
    _state->Mixer.MakeCurrent();
    auto& channels = _state->Channels;
    // Voices that ended go before new ones start, which frees their sources for reuse.
    std::erase_if(channels, [voices](const auto& channel) {
        return std::ranges::find(voices, channel.first, &Voice::Id) == voices.end() && !channel.second.IsRingingOut();
    });
    for (const Voice& voice : voices) {
        if (const auto known = channels.find(voice.Id); known != channels.end())
            known->second.Adjust(voice);
        else
            channels.try_emplace(voice.Id, voice, _state->WholeBuffer(*voice.Clip));
    }
}

void AudioOutput::RingOut(std::uint64_t voiceId) {
    if (const auto known = _state->Channels.find(voiceId); known != _state->Channels.end()) known->second.RingOut();
}

// The time is the length of the whole recording, not a step, so rounding to frames does not add up
// over many calls. With 44100 stereo frames held, 1.5 seconds asks for 22050 more. It must not go
// backwards, as the subtraction is unsigned.
void AudioOutput::Render(Samples& recording, double seconds) {
    const auto frames = static_cast<size_t>(std::llround(seconds * recording.Rate));
    // Mixed as floats, because the mixer would dither whole numbers and silence would not be silent.
    std::vector<float> mixed(frames * recording.Channels - recording.Values.size());
    if (mixed.empty()) return;
    alcRenderSamplesSOFT(_state->Mixer.Device(), mixed.data(),
                         static_cast<ALCsizei>(mixed.size()) / recording.Channels);
    // Clamping keeps the product within 16 bits: 1 becomes 32767 and -1 becomes -32767.
    for (const float value : mixed)
        recording.Values.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX)));
}

}  // namespace engine
