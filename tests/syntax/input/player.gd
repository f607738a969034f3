@tool
class_name Player
extends CharacterBody2D
## A player that walks, jumps and collects coins.
##
## Uses [member speed] and emits [signal coin_collected].
## @tutorial: https://docs.godotengine.org/en/stable/

signal coin_collected(total: int)
signal died

enum State { IDLE, RUNNING, JUMPING = 4 }

const MAX_SPEED := 320.0
const GRAVITY = 9.8e2
const LAYER_MASK = 0b0000_0101
const TINT = 0xFF_88_00

@export var speed: float = 200.0
@export_range(0, 10, 0.5) var jump_height := 2.5
@onready var sprite: Sprite2D = $Sprite2D
@onready var label := $"UI/Score Label" as Label
@onready var hud = %HUD

var coins: int = 0
var state := State.IDLE
var path := ^"../Enemies"
var action := &"jump"

#region Movement
func _physics_process(delta: float) -> void:
	# TODO: coyote time
	if not is_on_floor():
		velocity.y += GRAVITY * delta
	elif Input.is_action_just_pressed(action):
		velocity.y = -sqrt(2.0 * GRAVITY * jump_height)
		state = State.JUMPING

	var direction := Input.get_axis("move_left", "move_right")
	velocity.x = clamp(direction * speed, -MAX_SPEED, MAX_SPEED)
	move_and_slide()
#endregion


func collect(amount := 1) -> void:
	coins += amount
	label.text = "Coins: %d / %s" % [coins, str(100)]
	coin_collected.emit(coins)
	print("Collected \"%d\" coins\n" % coins)


static func describe(s: State) -> String:
	match s:
		State.IDLE:
			return 'idle'
		State.RUNNING, State.JUMPING:
			return "moving"
		_:
			return r"unknown\state"


func _on_hurtbox_entered(area: Area2D) -> void:
	if area is Enemy and area.damage > 0:
		await get_tree().create_timer(0.25).timeout
		died.emit()
		queue_free()
	else:
		push_warning("unexpected area: " + area.name)


func _to_string() -> String:
	return """Player(
	coins=%d
)""" % coins


class Inventory:
	var items: Array[String] = []
	var slots: Dictionary = {"head": null, "hand": null}

	func add(item: String) -> bool:
		if item in items or len(items) >= 8:
			return false
		items.append(item)
		return true
