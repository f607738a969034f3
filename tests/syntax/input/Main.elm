module Main exposing (Model, Msg(..), main, update)

{-| A counter with a history, a shader and a few literals.

@docs Model, Msg, main, update

Use `update` from tests.
-}

import Browser
import Dict exposing (Dict)
import Html exposing (Html, button, div, text)
import Html.Attributes as Attr
import Html.Events exposing (onClick)
import Math.Vector3 as Vec3 exposing (Vec3, vec3)
import WebGL exposing (Shader)


-- MODEL


type alias Model =
    { count : Int
    , history : List Int
    , labels : Dict String Char
    }


type Msg
    = Increment
    | Decrement
    | Reset Int


init : Model
init =
    { count = 0x10, history = [], labels = Dict.fromList [ ( "tab", '\t' ), ( "smile", '\u{1F600}' ) ] }


{- Nested {- block -} comments end where they started.
   TODO: persist the history
-}
update : Msg -> Model -> Model
update msg model =
    case msg of
        Increment ->
            { model | count = model.count + 1, history = model.count :: model.history }

        Decrement ->
            if model.count > 0 then
                { model | count = model.count - 1 }

            else
                model

        Reset n ->
            let
                scaled =
                    toFloat n * 1.5e-3 + pi
            in
            { model | count = round scaled, history = [] }


view : Model -> Html Msg
view model =
    div [ Attr.class "counter" ]
        [ button [ onClick Decrement ] [ text "-" ]
        , text (String.fromInt model.count ++ " \"clicks\"")
        , button [ onClick Increment ] [ text "+" ]
        , text help
        ]


help : String
help =
    """
Press + or -.
Escapes \n still "work" here.
"""
        |> String.trim
        |> String.left 40


vertexShader : Shader { position : Vec3 } {} { vcolor : Vec3 }
vertexShader =
    [glsl|
        attribute vec3 position;
        varying vec3 vcolor;
        void main () {
            gl_Position = vec4(position, 1.0);
            vcolor = vec3(0.5, 0.2, 1.0);
        }
    |]


port sendCount : Int -> Cmd msg


main : Program () Model Msg
main =
    Browser.sandbox { init = init, update = update, view = view }
        |> identity
