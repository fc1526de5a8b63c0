# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A speech server for Orca that speaks to nobody but a file: each utterance a line of the file that
VX_ORCA_SPEECH names, written at once (Orca's own debug file holds its lines back in a buffer), so
that a journey hears what Orca says as it says it. No synthesizer nor speech-dispatcher runs."""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Volderix journeys"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def __init__(self):
        super().__init__()
        self._log = open(os.environ.get("VX_ORCA_SPEECH", os.devnull), "a", encoding="utf-8")

    def _write(self, text):
        self._log.write(" ".join(str(text).split()) + "\n")
        self._log.flush()

    def getInfo(self):
        return ["Volderix journeys", "file"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
