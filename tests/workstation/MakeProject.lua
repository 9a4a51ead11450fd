-- Makes a project of one stereo track with the limiter on it, and saves it.
--
--   ardour7-lua MakeProject.lua FOLDER NAME SAMPLE-RATE VST3|LXVST PARAMETER=NORMALISED-VALUE...
--
-- A parameter is named as the plug-in labels it, blanks left out. Any mistake ends the script with an error.

local folder, name, sampleRate, pluginType = arg[1], arg[2], tonumber(arg[3]), arg[4]

assert(AudioEngine:set_backend("None (Dummy)", "", ""), "no dummy audio backend")
local session = assert(create_session(folder, name, sampleRate), "can't create the project")

local track = session:new_audio_track(2, 2, nil, 1, "Music", ARDOUR.PresentationInfo.max_order,
                                      ARDOUR.TrackMode.Normal, true):front()
assert(track, "can't add a track")

local plugin = ARDOUR.LuaAPI.new_plugin(session, "Morva Limiter 2", ARDOUR.PluginType[pluginType], "")
assert(not plugin:isnil(), "no " .. pluginType .. " of the limiter among the scanned plug-ins")
assert(track:add_processor_by_index(plugin, 0, nil, true) == 0, "can't insert the limiter")

local instance = plugin:to_insert():plugin(0)

local function findParameter(wanted)
    for index = 0, instance:parameter_count() - 1 do
        if instance:parameter_label(index):gsub(" ", "") == wanted then
            return index
        end
    end
    error("no parameter " .. wanted)
end

for i = 5, #arg do
    local parameter, value = arg[i]:match("^([^=]+)=(.+)$")
    assert(ARDOUR.LuaAPI.set_processor_param(plugin, findParameter(parameter), tonumber(value)),
           "can't set " .. parameter)
end

-- So that the plug-in has processed with the new values before its state is saved.
assert(ARDOUR.LuaAPI.wait_for_process_callback(2, 10000), "the audio engine doesn't run")

assert(session:save_state("", false, false, false, false, false) == 0, "can't save the project")
close_session()
